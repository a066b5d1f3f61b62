// Ticks keep the scene's tree order while the scene changes: objects made under any parent,
// moved, hidden, shown and destroyed, between ticks and during them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "host/engine.h"
#include "probe.h"

namespace {

struct TickOrder : ::testing::Test {
  TickOrder() : engine(Probe::freshEngine()) {
    engine->loadScene("Lifecycle");
    step();
    step();  // b has made its probe at the end of the tree
  }

  host::SceneObject& at(const std::string& path) { return *engine->scene()->find(path); }

  // A probe with its own label made under parent; it begins with the next step.
  host::SceneObject& make(host::SceneObject& parent, const std::string& label) {
    host::SceneObject* o = engine->instantiateUnder(parent, "Pre/probe", {0, 0, 0});
    o->getComponent<Probe>()->label = label;
    return *o;
  }

  void step() { engine->runFrame(0.02); }

  // The labels journalled with a prefix ("tick ", "frame ") during the next step, in order.
  std::vector<std::string> nextStep(const std::string& prefix = "tick ") {
    Probe::journal().clear();
    step();
    std::vector<std::string> labels;
    for (const std::string& entry : Probe::journal())
      if (entry.rfind(prefix, 0) == 0) labels.push_back(entry.substr(prefix.size()));
    return labels;
  }

  // What the tree says comes next: the probe of every shown, live object, depth first.
  std::vector<std::string> treeOrder() {
    std::vector<std::string> labels;
    engine->scene()->forEachObject([&](host::SceneObject& o) {
      if (o.destroyed() || !o.activeInHierarchy()) return;
      if (auto* p = o.getComponent<Probe>()) labels.push_back(p->label);
    });
    return labels;
  }

  std::unique_ptr<host::Engine> engine;
};

using Labels = std::vector<std::string>;

TEST_F(TickOrder, ObjectsMadeOrMovedTickInTheirPlaceInTheTree) {
  make(at("a"), "a2");
  make(at("a/a1"), "a1x");
  EXPECT_EQ(nextStep(), (Labels{"a", "a1", "a1x", "a2", "b", "spawned"})) << "made under a, not at the end";

  at("a/a1").setParent(&at("b"), false);
  EXPECT_EQ(nextStep(), (Labels{"a", "a2", "b", "a1", "a1x", "spawned"})) << "a1 and its child moved under b";
  EXPECT_EQ(nextStep("frame "), (Labels{"a", "a2", "b", "a1", "a1x", "spawned"}));
}

TEST_F(TickOrder, WhatATickHidesOrDestroysLaterInThePassDoesNotTick) {
  Probe& a = *at("a").getComponent<Probe>();
  a.on_tick = [this](Probe&) {
    at("a/a1").destroy();
    at("b").setActive(false);
  };
  EXPECT_EQ(nextStep(), (Labels{"a", "spawned"}));
  a.on_tick = nullptr;
  EXPECT_EQ(at("a").childCount(), 0) << "swept at the end of the step";
  EXPECT_EQ(nextStep("frame "), (Labels{"a", "spawned"})) << "nor does it get frame ticks";

  at("b").setActive(true);
  EXPECT_EQ(nextStep(), (Labels{"a", "b", "spawned"})) << "shown again, it ticks in its old place";
}

TEST_F(TickOrder, WhatATickShowsOrMakesWaitsForTheNextStep) {
  Probe& b = *at("b").getComponent<Probe>();
  b.on_tick = [this](Probe&) {
    at("hidden").setActive(true);
    make(at("a"), "late");
  };
  EXPECT_EQ(nextStep(), (Labels{"a", "a1", "b", "spawned"})) << "hidden has not begun yet";
  b.on_tick = nullptr;
  EXPECT_EQ(nextStep(), (Labels{"a", "a1", "late", "b", "hidden", "spawned"}));
}

// Many changes of every kind between steps, each step checked against the tree.
TEST_F(TickOrder, TicksFollowTheTreeThroughManyChanges) {
  std::mt19937 rng(3);
  auto pick = [&](const std::vector<host::SceneObject*>& from) { return from[rng() % from.size()]; };
  int made = 0;
  for (int round = 0; round < 300; ++round) {
    std::vector<host::SceneObject*> live;
    engine->scene()->forEachObject([&](host::SceneObject& o) {
      if (!o.destroyed()) live.push_back(&o);
    });
    for (int change = 0; change < 3; ++change) {
      host::SceneObject* o = pick(live);
      switch (rng() % 5) {
        case 0:
        case 1: make(*o, "m" + std::to_string(made++)); break;
        case 2: o->setActive(!o->active()); break;
        case 3:
          if (live.size() > 8) o->destroy();
          break;
        case 4: {
          host::SceneObject* to = pick(live);
          bool inside = false;  // an object cannot move below itself
          for (host::SceneObject* p = to; p; p = p->parent()) inside = inside || p == o;
          if (!inside && !to->destroyed()) o->setParent(to, round % 2 == 0);
          break;
        }
      }
    }
    Labels expected = treeOrder();
    ASSERT_EQ(nextStep(), expected) << "round " << round;
  }
}

}  // namespace
