#include "host/backend/sprite_quad.h"

#include <cmath>

#include "host/backend/screen_mapping.h"
#include "host/scene_object.h"

namespace host {

Quad partQuad(const Placement& at, const SkeletonPlayer::Part& part, Vec3 camera) {
  // The object's local axes as they stand in the world: scaled (perhaps mirrored), then turned.
  float axis_x = at.scale.x, axis_y = at.scale.y;
  bool mirrored = (axis_x < 0) != (axis_y < 0);

  float r = degToRad(at.rotation);
  float lx = part.x * axis_x, ly = part.y * axis_y;
  float wx = at.pos.x + std::cos(r) * lx - std::sin(r) * ly;
  float wy = at.pos.y + std::sin(r) * lx + std::cos(r) * ly;
  ScreenPoint centre = worldToScreen(wx, wy, camera);

  float w = part.width * part.scale_x * axis_x;
  float h = part.height * part.scale_y * axis_y;
  // A mirror turns the part's own rotation the other way round.
  float world_rotation = at.rotation + (mirrored ? -part.rotation : part.rotation);

  Quad q;
  q.cx = centre.x;
  q.cy = centre.y;
  q.w = std::fabs(w) * kPixelsPerUnit;
  q.h = std::fabs(h) * kPixelsPerUnit;
  q.angle = -world_rotation;  // our angles turn counter-clockwise, SDL's clockwise
  q.flip_h = w < 0;
  q.flip_v = h < 0;
  return q;
}

Quad objectQuad(const Placement& at, float w, float h, Vec3 camera) {
  SkeletonPlayer::Part whole;
  whole.width = w;
  whole.height = h;
  return partQuad(at, whole, camera);
}

}  // namespace host
