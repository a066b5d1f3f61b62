// Draws a sprite's picture straight into the pixels of a software target: the picture stretched,
// turned or mirrored over a quad, sampled with bilinear filtering and blended over what is
// there (straight alpha, as SDL blends), tinted by a colour. A software renderer draws crowds
// this way many times faster than one rotated copy per sprite.
#pragma once
#include <SDL.h>

#include "host/backend/screen_mapping.h"
#include "host/ui/color.h"

namespace host {

// Where a picture comes from: the window [x0, x1) x [y0, y1) of texels of an ARGB8888 surface,
// inside `rect`, which has one texel of gutter around it (copies of its edge, as the sprite
// atlas keeps them) so that filtering may read there.
struct RasterSource {
  const SDL_Surface* pixels = nullptr;
  SDL_Rect rect{0, 0, 0, 0};
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Where to draw: an ARGB8888 (or XRGB8888) surface, and the part of it that may change.
struct RasterTarget {
  SDL_Surface* pixels = nullptr;
  SDL_Rect clip{0, 0, 0, 0};
};

// The corners are where the source window's top left, top right and bottom left corners land,
// in the target's pixels.
void rasterQuad(const RasterTarget& target, const RasterSource& source, ScreenPoint top_left, ScreenPoint top_right,
                ScreenPoint bottom_left, Color tint);

// Whether rasterQuad can draw into pixels of this format.
bool rasterFormat(uint32_t sdl_pixel_format);

}  // namespace host
