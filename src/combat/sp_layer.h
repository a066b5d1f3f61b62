// Depth ordering of the battlefield: every fixed tick each enemy and the gunner get z = y - 5,
// so whoever stands lower is drawn in front; it also counts the enemies present.
#pragma once
#include "host/component.h"
#include "host/fields.h"
#include "host/object_handle.h"

class SpLayer : public host::Component {
 public:
  host::ObjRef father_layer;

  void fixedTick() override;
  void describe(host::FieldVisitor& v) override { v.binding("father_layer", father_layer); }

 private:
  void sweepEnemies();
};
