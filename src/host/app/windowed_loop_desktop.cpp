#include "host/app/windowed_loop.h"

#include "host/backend/sdl_backend.h"
#include "host/engine.h"

namespace host {

void playWindowed(Engine& engine, SdlBackend& window) {
  while (window.pollEvents(engine)) {
    double dt = window.nextFrame(engine);
    if (!window.paused()) engine.runFrame(dt);
    window.present(engine);
  }
}

}  // namespace host
