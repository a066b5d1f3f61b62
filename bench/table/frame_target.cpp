/*
 * Builds an SDL renderer over a memory surface or a hidden window, then wraps it in a
 * host::Renderer that draws the engine's frames. That wrapper is kept only if every step of the
 * setup worked, so ready() has to be checked before draw(), which uses it unconditionally. Which
 * of surface_ and window_ is set tells the later methods the kind of target.
 */
#include "frame_target.h"

#include <SDL.h>

#include "host/backend/renderer.h"
#include "host/backend/screen_mapping.h"

FrameTarget::FrameTarget(Kind kind, int raster_threads) {
  if (kind == Kind::Software) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, host::kLogicalWidth, host::kLogicalHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    target_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
      window_ = SDL_CreateWindow("bench", 0, 0, host::kLogicalWidth, host::kLogicalHeight, SDL_WINDOW_HIDDEN);
    target_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  }
  // A failed surface or window also leaves target_ null, so this one check covers every failure
  // above.
  if (!target_) {
    why_ = SDL_GetError();
    return;
  }
  SDL_RenderSetLogicalSize(target_, host::kLogicalWidth, host::kLogicalHeight);
  auto renderer = std::make_unique<host::Renderer>(target_, surface_, raster_threads);
  if (!renderer->open(why_)) return;
  renderer_ = std::move(renderer);
}

FrameTarget::~FrameTarget() {
  // Users go before what they use: the wrapper, then the SDL renderer, then its window or surface.
  renderer_.reset();
  if (target_) SDL_DestroyRenderer(target_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::string FrameTarget::name() const {
  SDL_RendererInfo info;
  if (!target_ || SDL_GetRendererInfo(target_, &info) != 0) return "none";
  if (!surface_) return info.name;
  return std::string(info.name) + ", " + std::to_string(renderer_->rasterWorkers().threads()) + " threads";
}

void FrameTarget::draw(host::Engine& engine) {
  SDL_SetRenderDrawColor(target_, 0, 0, 0, 255);
  SDL_RenderClear(target_);
  renderer_->drawFrame(engine);
  finish();
}

// A software target has drawn everything once the queue is flushed; a GPU is asked for a pixel.
void FrameTarget::finish() {
  SDL_RenderFlush(target_);
  if (window_) {
    uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(target_, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  }
}
