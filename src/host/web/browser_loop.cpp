// The windowed game in a browser: the page's animation frames drive it, one game frame per
// display frame but no more than the target frame rate, and a hidden tab pauses it at once.
#include <emscripten.h>
#include <emscripten/html5.h>

#include "host/app/windowed_loop.h"
#include "host/backend/sdl_backend.h"
#include "host/engine.h"

namespace host {

namespace {

// A display frame this much early still counts as the next game frame (timer jitter).
constexpr double kEarlyMs = 2.0;

struct BrowserLoop {
  Engine* engine = nullptr;
  SdlBackend* window = nullptr;
  BeforeExactFrame before_frame;
  double last_ms = 0;
};
BrowserLoop g_loop;

// There is no quitting a page (it is closed instead), so a quit request changes nothing.
void readInput() { g_loop.window->pollEvents(*g_loop.engine); }

void animationFrame() {
  Engine& engine = *g_loop.engine;
  readInput();
  double now = emscripten_get_now();
  if (g_loop.window->paused()) {
    g_loop.last_ms = now;  // the time away is not a frame
    return;
  }
  int fps = engine.clock().targetFrameRate();
  double elapsed = now - g_loop.last_ms;
  if (fps > 0 && elapsed < 1000.0 / fps - kEarlyMs) return;  // a faster display than the game
  g_loop.last_ms = now;
  double dt = elapsed / 1000.0;
  if (g_loop.before_frame) {
    if (!g_loop.before_frame()) {
      emscripten_cancel_main_loop();
      return;
    }
    dt = kExactFrame;
  }
  engine.runFrame(dt);
  g_loop.window->present(engine);
}

// Animation frames stop in a hidden tab, so the pause (and the sound's) is taken now.
EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent*, void*) {
  readInput();
  return EM_FALSE;
}

}  // namespace

void playWindowed(Engine& engine, SdlBackend& window, const BeforeExactFrame& before_frame) {
  g_loop.engine = &engine;
  g_loop.window = &window;
  g_loop.before_frame = before_frame;
  g_loop.last_ms = emscripten_get_now();
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, visibilityChanged);
  // Simulating an infinite loop keeps the caller's stack, with the engine and the window on
  // it, as it is: this never returns.
  emscripten_set_main_loop(animationFrame, 0, 1);
}

}  // namespace host
