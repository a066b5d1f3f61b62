// The bot's account of its run: one line per night on the way (day, kills, the wall after
// the night, meat, team, gun, real and game seconds), flushed as it is written, and the JSON
// summary at the end.
#pragma once
#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "host/autoplay/ledger.h"

namespace host {

// How one night went, read off the screen when it ended.
struct NightRecord {
  int night = 0;    // 1 for the run's first night
  int day = 0;      // the day on the HUD
  bool cleared = false;  // else lost: the bot left for the title with the wall down
  int kills = 0, quota = 0;
  int wall = 0, wall_max = 0, meat = 0, weapon = 0;
  std::array<int, 5> team{};
  int revives = 0;  // revives used during this night
  long frame = 0;   // the frame after which it ended: a script's dump there shows the same
  double real_seconds = 0, game_seconds = 0;              // since the run began
  double night_real_seconds = 0, night_game_seconds = 0;  // from the night banner
};

class RunLog {
 public:
  RunLog(std::ostream& out, uint64_t seed, bool never_buy) : out_(out), seed_(seed), never_buy_(never_buy) {}

  // Prints the night's line at once.
  void nightEnded(const NightRecord& night);
  void defeated() { ++defeats_; }
  void revived() { ++revives_; }
  void leftForTitle() { ++returns_to_title_; }

  int nightsPlayed() const { return static_cast<int>(nights_.size()); }
  // The summary: the run's totals, the last figures read and every night, as one JSON line.
  std::string summary(const Ledger& last, long frames, double real_seconds, double game_seconds) const;

 private:
  std::ostream& out_;
  uint64_t seed_;
  bool never_buy_;
  std::vector<NightRecord> nights_;
  int defeats_ = 0, revives_ = 0, returns_to_title_ = 0;
};

// The night's line as printed.
std::string progressLine(const NightRecord& night);

}  // namespace host
