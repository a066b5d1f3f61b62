/*
 * Writes a time-driven opacity into the fourth colour component of the object's image, or of its
 * label when it has no image.
 */
#include "core/pulse.h"

#include <cmath>
#include <vector>

#include "host/scene_object.h"
#include "host/ui/widgets.h"

void Pulse::describe(host::FieldVisitor& v) {
  v.field("low", low);
  v.field("high", high);
  v.field("period", period);
}

void Pulse::frameTick() {
  // Called for its effect: a new showing restarts the time that secondsShown measures.
  watch_.justShown();
  if (period <= 0) return;
  // The cosine is 1 at time 0, so with the defaults alpha starts at 255, falls to 60 after 0.25 s
  // and returns by 0.5 s.
  const double swing = 0.5 + 0.5 * std::cos(2 * M_PI * watch_.secondsShown() / period);
  const int alpha = low + static_cast<int>(std::lround((high - low) * swing));
  std::vector<int>* colour = nullptr;
  if (auto* image = object().getComponent<host::Image>()) colour = &image->color;
  else if (auto* label = object().getComponent<host::Label>()) colour = &label->color;
  if (colour && colour->size() == 4) (*colour)[3] = alpha;
}
