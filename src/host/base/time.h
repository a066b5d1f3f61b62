// Game time and real time. Fixed ticks run every 0.02 s of game time from an accumulator fed
// by real frame time x the time scale; frame ticks run every frame, also at time scale 0.
#pragma once

namespace host {

class Clock {
 public:
  static constexpr float kFixedStep = 0.02f;
  static constexpr double kMaxFrame = 0.1;  // longest real frame fed to the accumulator

  float timeScale() const { return scale_; }
  void setTimeScale(float s) { scale_ = s < 0 ? 0 : s; }
  int targetFrameRate() const { return target_fps_; }
  void setTargetFrameRate(int fps) { target_fps_ = fps; }
  double realSinceStart() const { return real_; }
  float lastFrameDuration() const { return last_frame_; }  // real seconds
  long frame() const { return frame_; }

  // Host: a frame of real_dt seconds begins. Feeds the accumulator with the clamped frame
  // time x the time scale and returns the clamped frame time.
  double beginFrame(double real_dt);
  // Host: takes one fixed step from the accumulator; false when not enough has gathered
  // or the time scale is 0 (which empties the accumulator).
  bool takeFixedStep();

 private:
  float scale_ = 1;
  int target_fps_ = 60;
  double real_ = 0;
  double real_error_ = 0;  // compensated sum: sixty frames of 1/60 s are exactly 1 s
  float last_frame_ = 0;
  double accumulator_ = 0;
  long frame_ = 0;
};

}  // namespace host
