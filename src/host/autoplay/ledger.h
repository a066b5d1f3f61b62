// What the bot has read off the screen about its progress: the day and phase on the HUD, the
// wall bar's "hp/max", the meat counter, the member screen's counts and the weapon panel's
// level, each kept from the last moment it was shown.
#pragma once
#include <array>

#include "host/autoplay/screen_view.h"

namespace host {

struct Ledger {
  int day = 0;        // the day on the HUD ("第3日 黑夜": 3)
  bool night = false;  // the HUD says night (黑夜) rather than day (白天)
  int wall = 0, wall_max = 0;
  int meat = 0;
  int enemies_left = 0;        // the skull counter of the night
  std::array<int, 5> team{};   // members of each type: architect, engineer, hound, pilot, sapper
  int weapon = 0;              // the gun's level
  int weapon_price = 0;        // meat for the next level
  bool team_seen = false, weapon_seen = false;

  // Takes in everything the screen shows now.
  void read(const ScreenView& view);
};

}  // namespace host
