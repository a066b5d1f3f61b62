/*
 * Turns world placements into screen quads, then cuts or measures them. The two edges leaving the
 * top left corner serve as axes, so turned and mirrored quads need no case of their own.
 */
#include "host/backend/sprite_quad.h"

#include <cmath>

namespace host {

Quad Quad::part(float u0, float v0, float u1, float v1) const {
  ScreenPoint across{top_right.x - top_left.x, top_right.y - top_left.y};
  ScreenPoint down{bottom_left.x - top_left.x, bottom_left.y - top_left.y};
  auto at = [&](float u, float v) {
    return ScreenPoint{top_left.x + across.x * u + down.x * v, top_left.y + across.y * u + down.y * v};
  };
  return {at(u0, v0), at(u1, v0), at(u0, v1)};
}

// The angle is that of the top edge alone, so a picture mirrored left to right reads as turned by
// 180 degrees; the flip itself is not kept.
RectOnScreen rectOf(const Quad& q) {
  float ax = q.top_right.x - q.top_left.x, ay = q.top_right.y - q.top_left.y;
  float dx = q.bottom_left.x - q.top_left.x, dy = q.bottom_left.y - q.top_left.y;
  return {q.top_left.x + (ax + dx) / 2, q.top_left.y + (ay + dy) / 2, std::hypot(ax, ay), std::hypot(dx, dy),
          radToDeg(std::atan2(ay, ax))};
}

Quad partQuad(const Placement& at, const Affine2& part, float w, float h, Vec3 camera) {
  // The part's transform applies first, then the object's, so a part moves, turns and scales with
  // its object.
  Affine2 m = Affine2::fromParts(at.pos.x, at.pos.y, at.rotation, at.scale.x, at.scale.y) * part;
  auto corner = [&](float x, float y) {
    return worldToScreen(m.a * x + m.c * y + m.tx, m.b * x + m.d * y + m.ty, camera);
  };
  // The picture's top is up in the part's own space.
  return {corner(-w / 2, h / 2), corner(w / 2, h / 2), corner(-w / 2, -h / 2)};
}

Quad objectQuad(const Placement& at, float w, float h, Vec3 camera) { return partQuad(at, Affine2{}, w, h, camera); }

}  // namespace host
