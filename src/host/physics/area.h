// A trigger area: reports onAreaEnter, onAreaStay (every physics step per overlapping pair)
// and onAreaExit to the components of its own object, naming the other area's object.
#pragma once
#include "host/component.h"
#include "host/fields.h"
#include "host/physics/shape.h"

namespace host {

class Area : public Component {
 public:
  ShapeDef def;

  void describe(FieldVisitor& v) override { def.describe(v); }
  void onAttached() override;
  void onDestroyed() override;

  int layer_index = -1;  // resolved from def.layer when the area joins the world
  int proxy = -1;        // the physics world's slot for this area
};

}  // namespace host
