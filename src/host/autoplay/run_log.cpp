/*
 * Keeps the finished nights in order and reports them twice: as a progress line when each one
 * ends, and together in one JSON object for the run. nightEnded stores a record and prints it at
 * once; summary later walks the stored records to count the cleared ones and find the first loss,
 * then adds the counters and the totals its caller passes in. It changes nothing, so it describes
 * whatever has been logged so far.
 */
#include "host/autoplay/run_log.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace host {

namespace {

// Seconds in the summary, to the millisecond.
double rounded(double s) { return std::round(s * 1000.0) / 1000.0; }

std::string seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", s);
  return text;
}

std::string teamText(const std::array<int, 5>& team) {
  std::string s;
  // The separator depends on s still being empty, so only the first count goes without a space:
  // counts 2, 0, 1, 0, 0 give "2 0 1 0 0".
  for (int n : team) s += (s.empty() ? "" : " ") + std::to_string(n);
  return s;
}

nlohmann::json nightJson(const NightRecord& n) {
  return {{"night", n.night},
          {"day", n.day},
          {"outcome", n.cleared ? "cleared" : "lost"},
          {"kills", n.kills},
          {"quota", n.quota},
          {"wall", n.wall},
          {"wall_max", n.wall_max},
          {"meat", n.meat},
          {"team", n.team},
          {"weapon", n.weapon},
          {"revives", n.revives},
          {"frame", n.frame},
          {"real_seconds", rounded(n.real_seconds)},
          {"game_seconds", rounded(n.game_seconds)},
          {"night_real_seconds", rounded(n.night_real_seconds)},
          {"night_game_seconds", rounded(n.night_game_seconds)}};
}

}  // namespace

std::string progressLine(const NightRecord& n) {
  return "night " + std::to_string(n.night) + ": day " + std::to_string(n.day) + (n.cleared ? " cleared" : " lost") +
         ", kills " + std::to_string(n.kills) + "/" + std::to_string(n.quota) + ", wall " + std::to_string(n.wall) +
         "/" + std::to_string(n.wall_max) + ", meat " + std::to_string(n.meat) + ", team " + teamText(n.team) +
         ", weapon " + std::to_string(n.weapon) + ", real " + seconds(n.real_seconds) + " s, game " +
         seconds(n.game_seconds) + " s, frame " + std::to_string(n.frame);
}

void RunLog::nightEnded(const NightRecord& night) {
  nights_.push_back(night);
  // endl flushes, so the line is passed on as the night ends instead of waiting in the stream's
  // buffer.
  out_ << progressLine(night) << std::endl;
}

std::string RunLog::summary(const Ledger& last, long frames, double real_seconds, double game_seconds) const {
  nlohmann::json nights = nlohmann::json::array();
  int cleared = 0;
  // Stays null in the JSON when no night was lost; the is_null test below lets only the earliest
  // loss set it, so losses on days 4 and 6 give 4.
  nlohmann::json first_loss = nullptr;
  for (const NightRecord& n : nights_) {
    nights.push_back(nightJson(n));
    if (n.cleared) ++cleared;
    if (!n.cleared && first_loss.is_null()) first_loss = n.day;
  }
  // Lost nights are the stored ones less the cleared: 7 stored with 5 cleared give 2.
  nlohmann::json s = {{"seed", seed_},
                      {"never_buy", never_buy_},
                      {"nights_played", nights_.size()},
                      {"nights_cleared", cleared},
                      {"nights_lost", static_cast<int>(nights_.size()) - cleared},
                      {"first_lost_day", first_loss},
                      {"defeats", defeats_},
                      {"revives", revives_},
                      {"returns_to_title", returns_to_title_},
                      {"frames", frames},
                      {"real_seconds", rounded(real_seconds)},
                      {"game_seconds", rounded(game_seconds)},
                      {"last",
                       {{"day", last.day},
                        {"wall", last.wall},
                        {"wall_max", last.wall_max},
                        {"meat", last.meat},
                        {"team", last.team},
                        {"weapon", last.weapon}}},
                      {"nights", nights}};
  // Without an indent argument, dump writes the whole object on a single line.
  return s.dump();
}

}  // namespace host
