// Content checks shared by trigger areas and colliders: the shape kind, positive sizes, a
// two-number offset and a known physics layer; faults are ContentErrors naming the object.
#pragma once
#include "host/physics/shape.h"

namespace host {

class Component;
class PhysicsWorld;

// Returns the shape's layer index in the world's layer table; throws ContentError
// ("<object path>: <component>: ...") when the shape cannot be used.
int checkedShapeLayer(const Component& owner, const ShapeDef& def, const PhysicsWorld& world);

}  // namespace host
