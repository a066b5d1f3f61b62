/*
 * Pure functions that turn a drag or held keys into axis values of length at most 1, and keep the
 * drawn knob within the radius.
 */
#include "host/backend/stick_axes.h"

#include <cmath>

namespace host {

StickAxes stickAxes(float dx, float dy, float radius, float dead_zone) {
  // Negated so that a NaN radius is refused along with zero and negative ones, before the
  // division.
  if (!(radius > 0)) return {};
  float h = dx / radius, v = -dy / radius;
  float length = std::sqrt(h * h + v * v);
  if (length <= dead_zone || length == 0) return {};
  if (length > 1) {
    h /= length;
    v /= length;
  }
  return {h, v};
}

StickAxes keyAxes(bool left, bool right, bool up, bool down) {
  float h = float(right) - float(left);
  float v = float(up) - float(down);
  if (h != 0 && v != 0) {
    // Holding right and up gives about (0.707, 0.707); opposite keys cancel to 0 first.
    const float diagonal = std::sqrt(0.5f);
    h *= diagonal;
    v *= diagonal;
  }
  return {h, v};
}

ScreenPoint knobPosition(ScreenPoint base, ScreenPoint finger, float radius) {
  float dx = finger.x - base.x, dy = finger.y - base.y;
  float length = std::sqrt(dx * dx + dy * dy);
  if (length <= radius || length == 0) return finger;
  float k = radius / length;
  return {base.x + dx * k, base.y + dy * k};
}

}  // namespace host
