// Where a sprite lands on the logical screen: the object's world placement, and for skeleton
// parts the part's drawn placement (player scale and flip applied) composed with it.
#pragma once
#include "host/anim/affine2.h"
#include "host/backend/screen_mapping.h"
#include "host/math.h"
#include "host/scene_object.h"

namespace host {

// A sprite's picture on the logical screen, by where three of its corners land (as the picture
// is drawn in its file: top left, top right and bottom left; the fourth follows). Turns, scales
// and mirrors are all in where the corners are.
struct Quad {
  ScreenPoint top_left, top_right, bottom_left;

  ScreenPoint bottomRight() const {
    return {top_right.x + bottom_left.x - top_left.x, top_right.y + bottom_left.y - top_left.y};
  }
  // The part of the picture from fraction (u0, v0) to (u1, v1) of it, where it was.
  Quad part(float u0, float v0, float u1, float v1) const;
};

// The quad as a centre, a size (always positive) and a turn in SDL's clockwise degrees, for
// what is drawn as a shape rather than a picture.
struct RectOnScreen {
  float cx = 0, cy = 0, w = 0, h = 0, angle = 0;
};
RectOnScreen rectOf(const Quad& q);

// A w x h rectangle (in the object's local units) centred on the object.
Quad objectQuad(const Placement& at, float w, float h, Vec3 camera);

// A w x h skeleton part placed by `part` in the object's local units (as the skeleton player's
// drawn transforms give it), on an object placed at `at`.
Quad partQuad(const Placement& at, const Affine2& part, float w, float h, Vec3 camera);

}  // namespace host
