/*
 * Runs the engine without window or waiting, and hands screenshots to an OffscreenFrame that is
 * kept for later ones.
 */
#include "host/backend/headless_backend.h"

#include "host/backend/offscreen_frame.h"
#include "host/engine.h"

namespace host {

// Defined here, like the destructor, because the unique_ptr member needs OffscreenFrame to be a
// complete type.
HeadlessBackend::HeadlessBackend() = default;

HeadlessBackend::~HeadlessBackend() {
  // Objects that outlive us must not reach for our sound device.
  if (Engine* e = Engine::current(); e && e->backend() == this) e->setBackend(nullptr);
}

bool HeadlessBackend::pollEvents(Engine&) { return !quitRequested(); }

void HeadlessBackend::present(Engine&) {}

double HeadlessBackend::nextFrame(Engine&) { return 1.0 / 60.0; }

bool HeadlessBackend::screenshot(Engine& engine, const std::string& png_path, std::string& error) {
  if (!frame_) frame_ = std::make_unique<OffscreenFrame>();
  return frame_->capture(engine, png_path, error);
}

}  // namespace host
