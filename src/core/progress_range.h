// The range of every saved value the game itself can write, and the clamp that brings an
// edited or damaged save into it when it is loaded, with a warning in the debug log.
#pragma once
#include <limits>

#include "core/saturating.h"

class Game;

// The last day whose night still fits in 32-bit numbers: a boss then has 100 × day + 500 hit
// points, the largest number the night derives from the day (its quota is 5 × day + 5). The
// day stops advancing here; reaching it takes more than 10^15 game seconds of spawning.
constexpr int kMaxDayNum = (std::numeric_limits<int>::max() - 500) / 100;

// The last weapon level whose shot damage (level × 10 + 20) and price (level × 10 + 10) fit
// in 32 bits; buying every level up to it costs more than 10^17 meat in all.
constexpr int kMaxWeaponLevel = (std::numeric_limits<int>::max() - 20) / 10;

// Team members of one kind: the wall maximum figures 10 % of 200 per architect as
// count × 10 × 200 / 100, which fits in 32 bits up to this count. Members join one per
// recruitment (a search and 50 meat or a video), so reaching it takes over a million of them;
// the same bound holds every kind, whose bonuses are smaller.
constexpr int kMaxTeamCount = std::numeric_limits<int>::max() / 2000;

// The wall's maximum hit points for the architects' bonus in percent: 200 raised by it.
inline int wallMaximum(int architect_bonus_percent) {
  return saturatingAdd(saturatingMul(architect_bonus_percent, 200) / 100, 200);
}

// Clamps the progress onBegin has just loaded into the record: the day, the meat, the team,
// the weapon level, the one-time flags and the wall (against the maximum its team gives).
void clampLoadedProgress(Game& game);

// Clamps the interstitial counter the title scene has just loaded.
void clampLoadedDefeatCount();
