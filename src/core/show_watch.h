// Tells an interface part when its object has just come into view: frame ticks reach only
// visible objects, so a frame missed since the last tick means a new showing began.
#pragma once

class ShowWatch {
 public:
  // Call once from every frame tick; true on the first frame of each showing.
  bool justShown();
  // Real seconds since the current showing began.
  double secondsShown() const;

 private:
  long last_frame_ = -2;
  double shown_at_ = 0;
};
