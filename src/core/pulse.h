// Makes an image or a label throb while it is in view: its opacity swings between `low` and
// `high` (0 to 255) once every `period` real seconds, starting bright at each showing.
#pragma once

#include "core/show_watch.h"
#include "host/component.h"
#include "host/fields.h"

class Pulse : public host::Component {
 public:
  int low = 60;
  int high = 255;
  float period = 0.5f;

  void frameTick() override;
  void describe(host::FieldVisitor& v) override;

 private:
  ShowWatch watch_;
};
