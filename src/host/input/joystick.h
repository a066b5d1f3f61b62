// The virtual joystick: dragged by touch or mouse in the lower left of the screen (it floats
// to where the finger lands) or by the arrow keys and WASD. Axis values run from -1 to 1.
#pragma once
#include <string>

#include "host/component.h"
#include "host/fields.h"

namespace host {

class Joystick : public Component {
 public:
  // Content fields.
  float radius = 110;      // pixels: a drag this far from the centre is a full axis value
  float dead_zone = 0.15f; // fraction of the radius that reads as 0
  std::string base_sprite;  // drawn for the ring and the knob; plain circles when empty
  std::string knob_sprite;

  // Game side.
  void setActivated(bool on);            // an inactive stick ignores input and reads as released
  bool activated() const { return activated_; }
  void setAxisSpeeds(float horizontal, float vertical);
  bool dragged() const { return activated_ && dragged_; }
  float horizontal() const { return dragged() ? h_ : 0; }
  float vertical() const { return dragged() ? v_ : 0; }
  // Axis value x axis speed x the duration of the last rendered frame (real seconds).
  float horizontalSpeedValue() const;
  float verticalSpeedValue() const;

  // Input side: the stick is held with these axis values, or let go.
  void drag(float h, float v);
  // Held with these axis values as if a thumb pushed it from its resting place (keys, scripts).
  void dragFromRest(float h, float v, float rest_x, float rest_y);
  void release();
  // Touch placement, for drawing: where the drag started and where the finger is (pixels).
  float base_x = 0, base_y = 0, knob_x = 0, knob_y = 0;

  void describe(FieldVisitor& v) override;
  std::string missingResource() const override;

 private:
  bool activated_ = false;
  bool dragged_ = false;
  float h_ = 0, v_ = 0;
  float speed_h_ = 1, speed_v_ = 1;
};

}  // namespace host
