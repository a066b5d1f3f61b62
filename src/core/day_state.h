// The phases of the day and night cycle, as Game::day_state_index holds them: the field stays
// a plain int (it is dumped and compared as a number), these name its five values.
#pragma once

namespace day_state {

constexpr int kDayBanner = 10;    // "第N日 白天" on screen, game paused
constexpr int kDay = 11;          // the day: the shelter can be entered
constexpr int kNightBanner = 0;   // "第N日 黑夜" on screen, game paused
constexpr int kNight = 1;         // the night's enemies come
constexpr int kNightCleared = 2;  // every enemy of the night is dead

}  // namespace day_state
