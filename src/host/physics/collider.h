// A solid collider: a fixture of the nearest rigid body up the parent chain. Solid bodies
// on layers that meet collide; a touching pair reports onBodyContact once when contact begins.
#pragma once
#include "host/component.h"
#include "host/fields.h"
#include "host/physics/shape.h"

class b2Fixture;

namespace host {

class Collider : public Component {
 public:
  ShapeDef def;

  void describe(FieldVisitor& v) override { def.describe(v); }
  void onAttached() override;
  void onDestroyed() override;

  b2Fixture* fixture = nullptr;  // created by the physics world once its body exists
  int layer_index = -1;          // resolved from def.layer when the collider joins the world
  int slot = -1;                 // the physics world's slot for this collider
};

}  // namespace host
