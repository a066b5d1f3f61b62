// A 2D affine transform for composing bones: translation, rotation (degrees, counter-clockwise)
// and scale, multiplied down a parent chain and taken apart again for drawing.
#pragma once
#include <cmath>

#include "host/math.h"

namespace host {

struct Affine2 {
  // Maps (x, y) to (a x + c y + tx, b x + d y + ty).
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Translate * rotate * scale: scale first, then turn, then move.
  static Affine2 fromParts(float x, float y, float degrees, float scale_x, float scale_y) {
    float r = degToRad(degrees);
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale_x, sn * scale_x, -sn * scale_y, cs * scale_y, x, y};
  }

  // This transform applied after `inner` (parent * child).
  Affine2 operator*(const Affine2& inner) const {
    return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
            a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }

  // Parts for drawing: the turn of the x axis, its length, and the signed y scale that keeps
  // the area and the handedness (a mirrored chain gives a negative y scale).
  float rotation() const { return radToDeg(std::atan2(b, a)); }
  float scaleX() const { return std::hypot(a, b); }
  float scaleY() const {
    float sx = scaleX();
    return sx > 0 ? (a * d - b * c) / sx : std::hypot(c, d);
  }
};

}  // namespace host
