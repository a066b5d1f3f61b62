/*
 * Draws one frame into memory and saves it as a PNG. Surface, SDL renderer and Renderer are made
 * on the first capture and kept for later ones, each built on the one before it, so they are torn
 * down in reverse.
 */
#include "host/backend/offscreen_frame.h"

#include <SDL.h>

#include "host/backend/png_writer.h"
#include "host/backend/renderer.h"
#include "host/backend/screen_mapping.h"

namespace host {

OffscreenFrame::OffscreenFrame() = default;

OffscreenFrame::~OffscreenFrame() {
  renderer_.reset();
  if (target_) SDL_DestroyRenderer(target_);
  if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenFrame::ready(std::string& error) {
  if (renderer_) return true;
  if (!surface_) surface_ = SDL_CreateRGBSurfaceWithFormat(0, kLogicalWidth, kLogicalHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface_) {
    error = std::string("cannot make a frame surface: ") + SDL_GetError();
    return false;
  }
  if (!target_) target_ = SDL_CreateSoftwareRenderer(surface_);
  if (!target_) {
    error = std::string("cannot make a software renderer: ") + SDL_GetError();
    return false;
  }
  // Kept in a local until open succeeds: renderer_ being set is what marks everything ready, so a
  // failed call can simply be repeated.
  auto renderer = std::make_unique<Renderer>(target_, surface_);
  if (!renderer->open(error)) return false;
  renderer_ = std::move(renderer);
  return true;
}

bool OffscreenFrame::capture(Engine& engine, const std::string& png_path, std::string& error) {
  if (!ready(error)) return false;
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  renderer_->drawFrame(engine);
  // SDL queues its draws; writePng reads the pixels directly and could miss the last ones.
  SDL_RenderFlush(target_);
  return writePng(*surface_, png_path, renderer_->rasterWorkers(), error);
}

}  // namespace host
