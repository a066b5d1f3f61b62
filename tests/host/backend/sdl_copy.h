// A picture placed as SDL copies one (SDL_RenderCopyEx): w x h about (cx, cy), mirrored by the
// flips, then turned `angle` degrees clockwise about its centre; and the same as a quad's corners.
#pragma once
#include <cmath>

#include "host/backend/sprite_quad.h"

struct Copy {
  float cx, cy, w, h, angle;
  bool flip_h, flip_v;

  host::Quad corners() const {
    float r = angle * host::kPi / 180, c = std::cos(r), s = std::sin(r);
    auto at = [&](float x, float y) {
      if (flip_h) x = -x;
      if (flip_v) y = -y;
      return host::ScreenPoint{cx + c * x - s * y, cy + s * x + c * y};
    };
    return {at(-w / 2, -h / 2), at(w / 2, -h / 2), at(-w / 2, h / 2)};
  }
};
