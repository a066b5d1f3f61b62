// The sprites drawn between two texts or fills, kept in draw order and drawn at once: by SDL as
// textured triangles (SDL_RenderGeometry, one call per run of sprites from the same atlas page),
// or straight into the pixels of a software target.
#pragma once
#include <vector>

#include <SDL.h>

#include "host/backend/quad_raster.h"
#include "host/backend/raster_workers.h"
#include "host/backend/sprite_atlas.h"
#include "host/backend/sprite_quad.h"
#include "host/ui/color.h"

namespace host {

class SpriteBatch {
 public:
  // A sprite's picture over the quad (logical pixels), tinted; fill keeps the fraction of the
  // picture from u_from to u_to (the image fill).
  void add(const Quad& quad, const AtlasSprite& sprite, Color tint, float u_from = 0, float u_to = 1);
  bool empty() const { return entries_.empty(); }

  // Draws and empties the batch with SDL, in the renderer's logical pixels.
  void drawWithSdl(SDL_Renderer* renderer, SpriteAtlas& atlas);
  // Draws and empties the batch into a software target, where a logical pixel (x, y) is the
  // target's (x * scale + offset.x, y * scale + offset.y); bands of rows go to the workers.
  void drawInto(const RasterTarget& target, float scale, ScreenPoint offset, const SpriteAtlas& atlas,
                RasterWorkers& workers);

 private:
  // Below this many pixels a batch is drawn by one thread; above, in a few bands per thread.
  static constexpr float kWorthSharing = 20000;
  static constexpr int kBandsPerThread = 4;

  struct Entry {
    Quad whole;               // the whole picture
    float u0, v0, u1, v1;     // the part of it that is drawn: the source window
    Quad shown(const Quad& placed) const { return placed.part(u0, v0, u1, v1); }
    int page;
    SDL_Rect rect;
    float x0, y0, x1, y1;  // the source window, in page texels
    Color tint;
  };
  struct Placed {
    Quad quad;   // in the target's pixels
    int y0, y1;  // the rows it may touch
  };
  std::vector<Entry> entries_;
  std::vector<Placed> placed_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace host
