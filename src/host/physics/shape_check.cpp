/*
 * Validates a shape definition and turns its layer name into an index, before the shape is
 * registered. The first fault found throws, so a shape that fails is never added to the world.
 */
#include "host/physics/shape_check.h"

#include <string>
#include <vector>

#include "host/component.h"
#include "host/content_error.h"
#include "host/physics/physics_world.h"
#include "host/scene_object.h"

namespace host {

int checkedShapeLayer(const Component& owner, const ShapeDef& def, const PhysicsWorld& world) {
  auto fault = [&](const std::string& what) {
    return ContentError(owner.object().path() + ": " + owner.typeName() + ": " + what);
  };
  if (def.shape == "box") {
    // The count is tested first because size comes from content and may hold fewer than two
    // numbers. The negated comparisons refuse NaN as well.
    if (def.size.size() != 2 || !(def.size[0] > 0) || !(def.size[1] > 0))
      throw fault("a box needs \"size\" [w, h] with both numbers above 0");
  } else if (def.shape == "circle") {
    if (!(def.radius > 0)) throw fault("a circle needs a \"radius\" above 0");
  } else {
    throw fault("unknown shape \"" + def.shape + "\" (box or circle)");
  }
  if (def.offset.size() != 2) throw fault("\"offset\" must be [x, y]");
  int layer = world.layerIndex(def.layer);
  if (layer < 0) throw fault("unknown physics layer \"" + def.layer + "\"");
  return layer;
}

}  // namespace host
