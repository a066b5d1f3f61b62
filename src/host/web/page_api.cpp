// What the page may ask of the running game, for tools and the browser test (platform/web/
// page.js wraps these as Module.nightwall): the scenario dump, and where a button can be
// tapped on the logical 1280x720 screen.
#include <emscripten.h>

#include <string>

#include "host/backend/screen_mapping.h"
#include "host/bindings.h"
#include "host/engine.h"
#include "host/scenario/state_dump.h"
#include "host/ui/widgets.h"

namespace {

std::string g_answer;  // the last answer, alive until the next call

// The button a tap at a logical point would press, when it is bound to handler (and index).
bool tapPresses(const std::string& handler, int index, float x, float y) {
  host::SceneObject* hit = host::engine().buttonAt(x, y);
  host::Button* button = hit ? hit->getComponent<host::Button>() : nullptr;
  if (!button || button->handler != handler) return false;
  return !host::Handlers::instance().takesIndex(handler) || button->index == index;
}

}  // namespace

extern "C" {

// One line of JSON, as the scenario runner's dump prints it.
EMSCRIPTEN_KEEPALIVE const char* nightwall_dump() {
  g_answer = host::Engine::current() ? host::dumpState(host::engine()) : "null";
  return g_answer.c_str();
}

// The middle of the screen area where a tap presses the button bound to handler (and index),
// as JSON {"x":..,"y":..} in logical pixels; "null" when no tap would press it. The area is
// found by asking the engine's own hit test on a grid, so a covering panel is accounted for.
EMSCRIPTEN_KEEPALIVE const char* nightwall_button_point(const char* handler, int index) {
  constexpr int kStep = 4;
  double sum_x = 0, sum_y = 0;
  long hits = 0;
  if (host::Engine::current() && host::engine().scene()) {
    for (int y = kStep / 2; y < host::kLogicalHeight; y += kStep)
      for (int x = kStep / 2; x < host::kLogicalWidth; x += kStep)
        if (tapPresses(handler, index, float(x), float(y))) {
          sum_x += x;
          sum_y += y;
          ++hits;
        }
  }
  g_answer = hits == 0 ? "null"
                       : "{\"x\":" + std::to_string(sum_x / hits) + ",\"y\":" + std::to_string(sum_y / hits) + "}";
  return g_answer.c_str();
}

}  // extern "C"
