/*
 * Draws x on the left, then redraws it on the right for rolls below 50.
 */
#include "combat/drop_point.h"

#include "host/base/random.h"
#include "host/services.h"

host::Vec3 randomDropPoint(float z) {
  host::RandomSource& random = host::random();
  float x = random.range(-5.5f, -2.4f);
  if (random.rangeInt(0, 100) < 50) x = random.range(2.4f, 5.5f);
  float y = random.range(-2.9f, 0.0f);
  return {x, y, z};
}
