// How a drag or the direction keys become joystick axis values: the finger's offset from
// where it landed, over the stick's radius, clamped to the unit circle, with a dead zone.
#pragma once
#include "host/backend/screen_mapping.h"

namespace host {

struct StickAxes {
  float h = 0, v = 0;  // right and up are positive
};

// Where the stick rests on screen when it is shown without a finger on it (logical pixels).
constexpr float kStickRestX = 190.0f;
constexpr float kStickRestY = 540.0f;

// Axis values for a finger dx, dy logical pixels from the drag's start (screen y grows
// downwards, the vertical axis grows upwards). Offsets inside dead_zone x radius read as 0.
StickAxes stickAxes(float dx, float dy, float radius, float dead_zone);

// Axis values for the held direction keys: each axis -1, 0 or 1, diagonals scaled to length 1.
StickAxes keyAxes(bool left, bool right, bool up, bool down);

// Where the knob is drawn for a finger at (x, y): on the finger, but no further than the
// radius from the base.
ScreenPoint knobPosition(ScreenPoint base, ScreenPoint finger, float radius);

}  // namespace host
