/*
 * Keeps the stick's state between the input side, which calls drag or release, and the game, which
 * reads axis values or per-frame amounts. Input counts only while the stick is activated, and it
 * starts out inactive.
 */
#include "host/input/joystick.h"

#include <algorithm>

#include "host/base/time.h"
#include "host/engine.h"
#include "host/templates.h"

namespace host {

void Joystick::setActivated(bool on) {
  activated_ = on;
  if (!on) release();
}

void Joystick::setAxisSpeeds(float horizontal, float vertical) {
  speed_h_ = horizontal;
  speed_v_ = vertical;
}

// An axis of 0.5 at speed 4 over a 0.02 s frame gives 0.04; a released stick gives 0.
float Joystick::horizontalSpeedValue() const {
  return horizontal() * speed_h_ * engine().clock().lastFrameDuration();
}

float Joystick::verticalSpeedValue() const {
  return vertical() * speed_v_ * engine().clock().lastFrameDuration();
}

void Joystick::drag(float h, float v) {
  if (!activated_) return;
  dragged_ = true;
  h_ = std::clamp(h, -1.0f, 1.0f);
  v_ = std::clamp(v, -1.0f, 1.0f);
}

void Joystick::dragFromRest(float h, float v, float rest_x, float rest_y) {
  base_x = rest_x;
  base_y = rest_y;
  knob_x = rest_x + h * radius;
  // With rest_y 600, radius 110 and v 1, the knob is drawn at 490, above its rest.
  knob_y = rest_y - v * radius;  // screen y grows downwards
  drag(h, v);
}

void Joystick::release() {
  dragged_ = false;
  h_ = v_ = 0;
}

void Joystick::describe(FieldVisitor& v) {
  v.field("radius", radius);
  v.field("dead_zone", dead_zone);
  v.field("base_sprite", base_sprite);
  v.field("knob_sprite", knob_sprite);
}

std::string Joystick::missingResource() const {
  std::string missing = missingSprite(base_sprite);
  return missing.empty() ? missingSprite(knob_sprite) : missing;
}

}  // namespace host
