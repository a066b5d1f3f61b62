// Where a trigger area or collider lies in the world: its box or circle placed by the object's
// world position, rotation and scale, with the bounding box and the exact overlap test.
#pragma once
#include "host/math.h"
#include "host/scene_object.h"
#include "host/physics/shape.h"

namespace host {

class SceneObject;

struct Aabb {
  float min_x = 0, min_y = 0, max_x = 0, max_y = 0;
};

// Touching edges count as overlapping.
inline bool overlaps(const Aabb& a, const Aabb& b) {
  return a.min_x <= b.max_x && b.min_x <= a.max_x && a.min_y <= b.max_y && b.min_y <= a.max_y;
}


struct WorldShape {
  bool circle = false;
  float cx = 0, cy = 0;        // centre
  float half_w = 0, half_h = 0;  // box half extents; a circle keeps its radius in both
  float angle = 0;             // box rotation in radians
  float cos_a = 1, sin_a = 0;
  Aabb box;                    // the bounding box, made with the shape

  float radius() const { return half_w; }
  bool axisAligned() const { return !circle && sin_a == 0 && cos_a == 1; }
  const Aabb& bounds() const { return box; }
};

// The shape on an object placed so: the offset turns and scales (mirrors too) with the object;
// sizes scale by the absolute scale, a circle's radius by the larger of the two.
WorldShape placeShape(const ShapeDef& def, bool circle, const Placement& at);

// placeShape in two halves, for shapes that move more often than they turn or scale: the form
// at a scale and turn, then the form put at a position (the same result to the last bit).
struct ShapeForm {
  WorldShape shape;                              // all but the centre and the bounds
  float cos_ox = 0, sin_oy = 0, sin_ox = 0, cos_oy = 0;  // the turned, scaled offset's terms
  float reach_x = 0, reach_y = 0;                // half the bounding box
};
ShapeForm formShape(const ShapeDef& def, bool circle, Vec3 scale, float rotation);
WorldShape putShape(const ShapeForm& form, Vec3 pos);

// Exact overlap of two placed shapes (boxes may be turned); touching counts.
bool shapesOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace host
