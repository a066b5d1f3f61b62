// Finger offsets and direction keys turned into the joystick's axis values, the knob kept in its ring.
#include <gtest/gtest.h>

#include <cmath>

#include "host/backend/stick_axes.h"

using host::keyAxes;
using host::stickAxes;

// Pixel offsets from the stick's base, or four key states, become a pair of axis values no longer
// than 1, with up positive although screen y grows downwards. The finger path applies a dead zone
// and a radius, the key path cancels opposite keys and shortens diagonals, and knobPosition()
// limits the drawn knob to the same kind of circle. The functions are called with plain numbers,
// so the tests need no window or input events.
TEST(StickAxes, FingerOffsetBecomesAxisValues) {
  struct Case {
    const char* what;
    float dx, dy;
    float h, v;
  };
  const float radius = 100, dead_zone = 0.15f;
  const float d = std::sqrt(0.5f);
  // The dead zone is measured on the length of the offset: (10, -10) is about 14.1 long, under 15,
  // and reads zero. Past the edge the value is not rescaled, so 16 pixels give 0.16 rather than
  // starting again from 0. (200, -200) is scaled by its length to about 0.707 on each axis.
  const Case cases[] = {
      {"on the base", 0, 0, 0, 0},
      {"inside the dead zone", 10, -10, 0, 0},
      {"on the dead zone's edge", 15, 0, 0, 0},
      {"just past the dead zone", 16, 0, 0.16f, 0},
      {"half way right", 50, 0, 0.5f, 0},
      {"full left", -100, 0, -1, 0},
      {"screen down is axis down", 0, 60, 0, -0.6f},
      {"screen up is axis up", 0, -60, 0, 0.6f},
      {"beyond the radius is clamped", 300, 0, 1, 0},
      {"clamped to the circle, not the square", 200, -200, d, d},
  };
  for (const Case& c : cases) {
    host::StickAxes a = stickAxes(c.dx, c.dy, radius, dead_zone);
    EXPECT_NEAR(a.h, c.h, 1e-4f) << c.what;
    EXPECT_NEAR(a.v, c.v, 1e-4f) << c.what;
  }
}

// A radius of 0 must not be divided by, or the axes would come out infinite or NaN.
TEST(StickAxes, StickWithoutRadiusReadsCentred) {
  host::StickAxes a = stickAxes(50, 50, 0, 0.15f);
  EXPECT_EQ(a.h, 0);
  EXPECT_EQ(a.v, 0);
}

TEST(StickAxes, DirectionKeys) {
  struct Case {
    bool left, right, up, down;
    float h, v;
  };
  const float d = std::sqrt(0.5f);
  // Opposite keys cancel before the length is evened out: left, right and up together give (0, 1),
  // not a shortened diagonal.
  const Case cases[] = {
      {false, false, false, false, 0, 0}, {true, false, false, false, -1, 0}, {false, true, false, false, 1, 0},
      {false, false, true, false, 0, 1},  {false, false, false, true, 0, -1}, {false, true, true, false, d, d},
      {true, false, false, true, -d, -d}, {true, true, false, false, 0, 0},   {true, true, true, false, 0, 1},
  };
  for (const Case& c : cases) {
    host::StickAxes a = keyAxes(c.left, c.right, c.up, c.down);
    EXPECT_NEAR(a.h, c.h, 1e-5f) << c.left << c.right << c.up << c.down;
    EXPECT_NEAR(a.v, c.v, 1e-5f) << c.left << c.right << c.up << c.down;
  }
}

TEST(StickAxes, KnobStaysWithinTheRadius) {
  host::ScreenPoint base{200, 500};
  host::ScreenPoint near = host::knobPosition(base, {230, 460}, 100);
  EXPECT_FLOAT_EQ(near.x, 230);
  EXPECT_FLOAT_EQ(near.y, 460);
  // The offset (300, 400) is 500 long, so it is scaled by 100 / 500 to (60, 80), keeping its
  // direction. The nearer finger above is 50 away and is followed exactly.
  host::ScreenPoint far = host::knobPosition(base, {200 + 300, 500 + 400}, 100);
  EXPECT_NEAR(far.x, 260, 1e-3f);
  EXPECT_NEAR(far.y, 580, 1e-3f);
}
