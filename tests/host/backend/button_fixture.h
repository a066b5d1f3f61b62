// Buttons for the input tests: a counter that records the index of every press that reaches
// the handler "btnTestbed", and helpers that place buttons and modal panels on the screen.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/bindings.h"
#include "host/engine.h"
#include "host/math.h"
#include "host/ui/widgets.h"

struct TapCounter : host::Component {
  std::vector<int> taps;
  void btnTestbed(int index) { taps.push_back(index); }

  // Puts a counter into the running scene and routes "btnTestbed" to it.
  static TapCounter& addTo(host::Engine& engine) {
    host::Handlers::instance().add<TapCounter>("btnTestbed", &TapCounter::btnTestbed);
    auto holder = std::make_unique<host::SceneObject>("counter");
    TapCounter* counter = holder->addComponent<TapCounter>("TapCounter");
    engine.scene()->root().addChild(std::move(holder));
    return *counter;
  }
};

// A screen-space button bound to btnTestbed with an index, centred `pos` pixels from the
// screen centre (y up), drawn over everything placed before it.
inline host::SceneObject& addScreenButton(host::Engine& engine, const std::string& name, host::Vec3 pos, int index,
                                          std::vector<std::string> keys = {}, std::vector<float> size = {120, 80}) {
  auto ui = std::make_unique<host::SceneObject>(name);
  ui->setScreenSpace(true);
  ui->setLocalPosition(pos);
  auto* button = ui->addComponent<host::Button>("Button");
  button->handler = "btnTestbed";
  button->index = index;
  button->size = std::move(size);
  button->keys = std::move(keys);
  host::SceneObject& placed = *ui;
  engine.scene()->root().addChild(std::move(ui));
  return placed;
}

// A modal panel (taps on it reach nothing behind it) of the given size around `pos`.
inline void addModalPanel(host::Engine& engine, host::Vec3 pos, std::vector<float> size) {
  auto ui = std::make_unique<host::SceneObject>("dialog");
  ui->setScreenSpace(true);
  ui->setLocalPosition(pos);
  auto* panel = ui->addComponent<host::Panel>("Panel");
  panel->size = std::move(size);
  panel->block_input = true;
  engine.scene()->root().addChild(std::move(ui));
}
