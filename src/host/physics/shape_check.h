// Content checks shared by trigger areas and colliders: the shape kind, positive sizes, a
// two-number offset and a known physics layer; faults are ContentErrors naming the object.
#pragma once
#include "host/physics/physics_world.h"
#include "host/physics/shape.h"

namespace host {

class Component;

// Returns the shape's layer index in the world's layer table; throws ContentError
// ("<object path>: <component>: ...") when the shape cannot be used.
int checkedShapeLayer(const Component& owner, const ShapeDef& def, const PhysicsWorld& world);

// A trigger area or collider joins the running engine's physics world with its checked layer.
template <class Shape>
void joinPhysics(Shape& shape, PhysicsWorld& world) {
  shape.layer_index = checkedShapeLayer(shape, shape.def, world);
  world.add(&shape);
}

}  // namespace host
