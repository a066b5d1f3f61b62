// The renderer testbed's button: it counts its presses on its label ("確定 ×3"), so a tap or
// a click that reaches it shows at once. Answers the handler btnTestbed.
#pragma once
#include "host/component.h"

namespace host {

class PressCounter : public Component {
 public:
  int presses = 0;
  // Handler of the button it sits on; the index is not read.
  void btnTestbed();
  void describe(FieldVisitor& v) override { v.field("presses", presses); }
};

}  // namespace host
