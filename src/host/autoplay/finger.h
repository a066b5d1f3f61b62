// The bot's hand on the screen: taps a button only where a tap would reach it, holds or lets
// go of the joystick as a thumb does, and closes an ad with its close control once that pays.
// Everything goes the ways a player's input goes, so a recording hears the bot as a person.
#pragma once
#include <string>

#include "host/input/joystick.h"
#include "host/scene_find.h"

namespace host {

class Engine;

class Finger {
 public:
  explicit Finger(Engine& engine) : engine_(engine) {}

  // Whether the button bound to handler with index (the one a script's `press` means) is
  // drawn, no ad covers the screen and nothing drawn above it would take the tap.
  bool canTap(const std::string& handler, int index = 0) const;
  // Taps that button; false when it cannot be tapped (nothing happens then).
  bool tap(const std::string& handler, int index = 0);

  // Holds the stick pushed to axis values h and v (-1 to 1 each; right and up positive).
  void hold(float h, float v);
  void letGo();
  bool holding() const { return holding_; }

  // Ends the ad on screen the way its close control does once it may be closed: a rewarded
  // video that has played to its end pays. False (and nothing happens) while it must still
  // be waited for, or when no ad shows.
  bool closeAd();

 private:
  Engine& engine_;
  SceneFind<Joystick> stick_;
  bool holding_ = false;
  float h_ = 0, v_ = 0;
};

}  // namespace host
