#include "core/progress_range.h"

#include <algorithm>
#include <string>

#include "core/game.h"
#include "core/main_controller.h"
#include "host/services.h"

namespace {

constexpr int kMostMeat = std::numeric_limits<int>::max();

// Brings one loaded value into [low, high], saying so in the debug log when it was outside.
void clampLoaded(const std::string& key, int& value, int low, int high) {
  if (value >= low && value <= high) return;
  const int clamped = std::clamp(value, low, high);
  host::debugLog().write("saved \"" + key + "\" = " + std::to_string(value) + " is outside what the game writes (" +
                         std::to_string(low) + " to " + std::to_string(high) + "); using " +
                         std::to_string(clamped));
  value = clamped;
}

}  // namespace

void clampLoadedProgress(Game& game) {
  clampLoaded("game_day_num", Game::game_day_num, 0, kMaxDayNum);
  // Every spend tests the balance first, and gains stop at the top of the range.
  clampLoaded("total_rou", Game::total_rou, 0, kMostMeat);
  for (int i = 0; i < 5; ++i)
    clampLoaded("game_team_num" + std::to_string(i), Game::game_team_num[i], 0, kMaxTeamCount);
  clampLoaded("game_weapon_level", Game::game_weapon_level, 0, kMaxWeaponLevel);
  // One-time marks: 0 until the thing has happened, then 1.
  clampLoaded("first_game", Game::first_game, 0, 1);
  clampLoaded("game_weapon_open0", Game::game_weapon_open[0], 0, 1);
  clampLoaded("game_weapon_open1", Game::game_weapon_open[1], 0, 1);
  clampLoaded("game_teach0", Game::game_teach0, 0, 1);
  clampLoaded("game_teach1", Game::game_teach1, 0, 1);
  // The wall's maximum only grows (architects never leave), and every change stops at it.
  clampLoaded("total_base_hp", Game::total_base_hp, 0, wallMaximum(game.getTeam_value(0)));
}

void clampLoadedDefeatCount() {
  // Every second defeat shows an interstitial and starts the count again.
  clampLoaded("chaping_num", Main::chaping_num, 0, 1);
}
