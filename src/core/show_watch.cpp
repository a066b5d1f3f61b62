/*
 * Detects a new showing from a gap in frame numbers and times it on the real clock.
 */
#include "core/show_watch.h"

#include "host/base/time.h"
#include "host/services.h"

bool ShowWatch::justShown() {
  const long frame = host::clock().frame();
  // A repeated call within one frame is not fresh; starting last_frame_ at -2 makes even frame 0
  // count as fresh.
  const bool fresh = frame != last_frame_ + 1 && frame != last_frame_;
  if (fresh) shown_at_ = host::clock().realSinceStart();
  last_frame_ = frame;
  return fresh;
}

double ShowWatch::secondsShown() const { return host::clock().realSinceStart() - shown_at_; }
