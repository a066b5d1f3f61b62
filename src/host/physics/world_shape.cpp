/*
 * Places shapes in two stages and tests them for overlap. formShape does the work that depends on
 * turn and scale, and putShape adds the position and the bounding box, so a shape that merely
 * moves costs a few additions. shapesOverlap tries the bounding boxes first and goes on to a
 * circle or turned-box test only when they meet.
 */
#include "host/physics/world_shape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/math.h"

namespace host {

ShapeForm formShape(const ShapeDef& def, bool circle, Vec3 scale, float rotation) {
  ShapeForm f;
  WorldShape& s = f.shape;
  s.circle = circle;
  s.angle = degToRad(rotation);
  // Without a turn the defaults 1 and 0 stay, which axisAligned compares exactly.
  if (rotation != 0) {
    s.cos_a = std::cos(s.angle);
    s.sin_a = std::sin(s.angle);
  }
  float ox = def.offset[0] * scale.x, oy = def.offset[1] * scale.y;
  // The four terms stay apart so that putShape adds them to the position one by one; summing them
  // here would round differently.
  f.cos_ox = s.cos_a * ox;
  f.sin_oy = s.sin_a * oy;
  f.sin_ox = s.sin_a * ox;
  f.cos_oy = s.cos_a * oy;
  float ax = std::fabs(scale.x), ay = std::fabs(scale.y);
  if (circle) {
    // Scale (2, -3) and radius 0.5 give 1.5.
    s.half_w = s.half_h = def.radius * std::max(ax, ay);
  } else {
    s.half_w = def.size[0] * ax / 2;
    s.half_h = def.size[1] * ay / 2;
  }
  f.reach_x = s.half_w;
  f.reach_y = s.half_h;
  if (!circle) {
    // Half extents 2 by 1 turned by 90 degrees reach about 1 by 2; at 45 degrees, about 2.12 both
    // ways.
    float c = std::fabs(s.cos_a), n = std::fabs(s.sin_a);
    f.reach_x = c * s.half_w + n * s.half_h;
    f.reach_y = n * s.half_w + c * s.half_h;
  }
  return f;
}

WorldShape putShape(const ShapeForm& f, Vec3 pos) {
  WorldShape s = f.shape;
  s.cx = pos.x + f.cos_ox - f.sin_oy;
  s.cy = pos.y + f.sin_ox + f.cos_oy;
  s.box = {s.cx - f.reach_x, s.cy - f.reach_y, s.cx + f.reach_x, s.cy + f.reach_y};
  return s;
}

WorldShape placeShape(const ShapeDef& def, bool circle, const Placement& at) {
  return putShape(formShape(def, circle, at.scale, at.rotation), at.pos);
}

namespace {

// The point (px, py) in the box's own frame, centred on the box.
void intoBoxFrame(const WorldShape& box, float px, float py, float& lx, float& ly) {
  float dx = px - box.cx, dy = py - box.cy;
  lx = box.cos_a * dx + box.sin_a * dy;
  ly = -box.sin_a * dx + box.cos_a * dy;
}

bool circleCircle(const WorldShape& a, const WorldShape& b) {
  float dx = a.cx - b.cx, dy = a.cy - b.cy, r = a.radius() + b.radius();
  return dx * dx + dy * dy <= r * r;
}

bool boxCircle(const WorldShape& box, const WorldShape& circle) {
  float lx, ly;
  intoBoxFrame(box, circle.cx, circle.cy, lx, ly);
  // The box's nearest point to the circle's centre. For half extents 2 by 1 and a centre at (3, 2)
  // it is (2, 1), at squared distance 2: radius 1.5 overlaps, 1.4 does not. A centre inside the
  // box is its own nearest point, at distance 0.
  float nx = std::clamp(lx, -box.half_w, box.half_w), ny = std::clamp(ly, -box.half_h, box.half_h);
  float dx = lx - nx, dy = ly - ny;
  return dx * dx + dy * dy <= circle.radius() * circle.radius();
}

// Half the extent of the box projected on the unit axis (ax, ay).
float projectedRadius(const WorldShape& box, float ax, float ay) {
  return box.half_w * std::fabs(box.cos_a * ax + box.sin_a * ay) +
         box.half_h * std::fabs(-box.sin_a * ax + box.cos_a * ay);
}

// Separating axes: the two edge normals of each box.
bool boxBox(const WorldShape& a, const WorldShape& b) {
  const float axes[4][2] = {{a.cos_a, a.sin_a}, {-a.sin_a, a.cos_a}, {b.cos_a, b.sin_a}, {-b.sin_a, b.cos_a}};
  float dx = b.cx - a.cx, dy = b.cy - a.cy;
  for (const auto& axis : axes) {
    float distance = std::fabs(dx * axis[0] + dy * axis[1]);
    // One axis with a gap proves the boxes apart; a distance equal to the sum is a touch and goes
    // on to the next axis.
    if (distance > projectedRadius(a, axis[0], axis[1]) + projectedRadius(b, axis[0], axis[1])) return false;
  }
  return true;
}

}  // namespace

bool shapesOverlap(const WorldShape& a, const WorldShape& b) {
  if (!overlaps(a.bounds(), b.bounds())) return false;
  // An unturned box is its own bounding box, so the test above has already decided.
  if (a.axisAligned() && b.axisAligned()) return true;
  if (a.circle && b.circle) return circleCircle(a, b);
  if (a.circle) return boxCircle(b, a);
  if (b.circle) return boxCircle(a, b);
  return boxBox(a, b);
}

}  // namespace host
