// A test component that writes every lifecycle call it gets into one shared journal.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/component.h"
#include "host/object_handle.h"

namespace host {
class Engine;
}

struct Probe : host::Component {
  static std::vector<std::string>& journal();
  static void registerType();
  // An engine on the host's test content (tests/data/host), with Probe registered and the
  // journal empty.
  static std::unique_ptr<host::Engine> freshEngine();

  std::string label;
  int spawn_at_tick = -1;  // at this fixed tick (counted from 0) the probe makes a "Pre/probe"
  host::ObjRef target;
  int ticks = 0;
  std::function<void(Probe&)> on_tick;  // a test's own doings in the fixed tick, after the journal

  void onCreate() override { journal().push_back("create " + label); }
  void onBegin() override { journal().push_back("begin " + label); }
  void fixedTick() override;
  void frameTick() override { journal().push_back("frame " + label); }
  void describe(host::FieldVisitor& v) override {
    v.field("label", label);
    v.field("spawn_at_tick", spawn_at_tick);
    v.binding("target", target);
  }
};
