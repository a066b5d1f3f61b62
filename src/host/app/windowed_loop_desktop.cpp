/*
 * Repeats playWindowedFrame until it returns false, blocking the caller until then.
 */
#include "host/app/windowed_loop.h"

#include "host/backend/sdl_backend.h"

namespace host {

void playWindowed(Engine& engine, SdlBackend& window, const BeforeExactFrame& before_frame) {
  while (playWindowedFrame(engine, window, before_frame)) {
  }
}

}  // namespace host
