#include "host/app/windowed_loop.h"

#include "host/app/windowed_frame.h"
#include "host/backend/sdl_backend.h"

namespace host {

void playWindowed(Engine& engine, SdlBackend& window) {
  while (playWindowedFrame(engine, window)) {
  }
}

}  // namespace host
