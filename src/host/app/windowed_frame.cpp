/*
 * Plays a single frame; when before_frame refuses, it leaves at once, with neither a run nor a
 * drawing.
 */
#include "host/app/windowed_frame.h"

#include "host/backend/backend.h"
#include "host/engine.h"

namespace host {

bool playWindowedFrame(Engine& engine, Backend& window, const BeforeExactFrame& before_frame) {
  if (!window.pollEvents(engine)) return false;
  double dt = window.nextFrame(engine);
  if (!window.paused()) {
    if (before_frame) {
      if (!before_frame()) return false;
      // Replaces the measured time; nextFrame was still called for the pacing.
      dt = kExactFrame;
    }
    engine.runFrame(dt);
  }
  window.present(engine);
  return true;
}

}  // namespace host
