/*
 * Plays a sound and pops the object's scale each time it comes into view, timed by watch_.
 */
#include "core/entrance.h"

#include <algorithm>

#include "core/sound.h"
#include "host/scene_object.h"

namespace {

// Overshoots a little past the end and settles: a pop rather than a slide.
float easeOutBack(float t) {
  const float c1 = 1.70158f, c3 = c1 + 1, u = t - 1;
  // Gives 0 at t = 0, about 1.09 at t = 0.5 and exactly 1 at t = 1.
  return 1 + c3 * u * u * u + c1 * u * u;
}

}  // namespace

void Entrance::describe(host::FieldVisitor& v) {
  v.binding("sound", sound);
  v.field("pop_from", pop_from);
  v.field("pop_seconds", pop_seconds);
}

// Every pop is relative to this scale and ends on it.
void Entrance::onCreate() { rest_scale_ = object().localScale(); }

void Entrance::frameTick() {
  if (watch_.justShown() && sound) playSound(sound);
  if (pop_from.size() < 2 || pop_seconds <= 0) return;
  // Capped at 1, so the resting scale is rewritten each frame after the pop.
  const float t = std::min(1.0f, static_cast<float>(watch_.secondsShown()) / pop_seconds);
  const float k = easeOutBack(t);
  auto along = [&](float from) { return from + (1 - from) * k; };
  object().setLocalScale({rest_scale_.x * along(pop_from[0]), rest_scale_.y * along(pop_from[1]), rest_scale_.z});
}
