#include "host/base/time.h"

#include <algorithm>

namespace host {

double Clock::beginFrame(double real_dt) {
  double y = real_dt - real_error_;
  double t = real_ + y;
  real_error_ = (t - real_) - y;
  real_ = t;
  last_frame_ = static_cast<float>(real_dt);
  ++frame_;
  double fed = std::min(std::max(real_dt, 0.0), kMaxFrame);
  accumulator_ += fed * scale_;
  return fed;
}

bool Clock::takeFixedStep() {
  if (scale_ <= 0) {
    accumulator_ = 0;
    return false;
  }
  // A hair of slack so that 60 frames of 1/60 s give exactly 50 steps.
  if (accumulator_ + 1e-9 < kFixedStep) return false;
  accumulator_ -= kFixedStep;
  if (accumulator_ < 0) accumulator_ = 0;
  return true;
}

}  // namespace host
