// Progress survives anything: the bot plays headless on one save and is killed with SIGKILL
// at random moments; after every kill the save is intact, holds only values the game could
// have written, and the day, weapon level, unlocks and team never went backwards.
// NIGHTWALL_KILLS sets how many kills (20 by default; ./test --kills 200 for the full run).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "core/progress_range.h"
#include "support/nightwall_process.h"
#include "support/save_file_check.h"

using test_support::TempDir;

namespace {

// The most the whole run may take, whatever the number of kills.
constexpr auto kTimeBound = std::chrono::minutes(10);

// Starts the headless bot on save_dir, playing for as long as it is let.
pid_t startBot(const std::string& save_dir, int seed) {
  return test_support::startNightwall(
      {"--autoplay", "--headless", "--nights", "1000000", "--seed", std::to_string(seed), "--save-dir", save_dir});
}

// The range of every key the game writes; a key outside this table is one it never writes.
struct Range {
  int low, high;
};
std::map<std::string, Range> writableRanges(const std::map<std::string, int32_t>& saved) {
  auto count = [&](const char* key) { return saved.count(key) ? saved.at(key) : 0; };
  std::map<std::string, Range> r = {
      {"game_day_num", {0, kMaxDayNum}},    {"total_rou", {0, INT32_MAX}},   {"first_game", {0, 1}},
      {"game_weapon_level", {0, kMaxWeaponLevel}}, {"game_weapon_open0", {0, 1}}, {"game_weapon_open1", {0, 1}},
      {"game_teach0", {0, 1}},              {"game_teach1", {0, 1}},         {"is_sound", {0, 1}},
      {"chaping_num", {0, 1}},
  };
  for (int i = 0; i < 5; ++i) r["game_team_num" + std::to_string(i)] = {0, kMaxTeamCount};
  // The wall never stands above the maximum the stored architects give.
  r["total_base_hp"] = {0, 200 + 20 * count("game_team_num0")};
  return r;
}

// The values that only ever grow.
const char* const kNeverBackwards[] = {"game_day_num",      "game_weapon_level", "game_weapon_open0",
                                       "game_weapon_open1", "game_team_num0",    "game_team_num1",
                                       "game_team_num2",    "game_team_num3",    "game_team_num4"};

}  // namespace

TEST(KillE2E, ProgressSurvivesSigkillAtAnyMoment) {
  const char* wanted = std::getenv("NIGHTWALL_KILLS");
  const int kills = wanted ? std::atoi(wanted) : 20;
  ASSERT_GT(kills, 0) << "NIGHTWALL_KILLS must be a positive number";
  TempDir save;
  const std::string db = save.str() + "/nightwall.db";
  std::mt19937 random(20261224);
  std::uniform_int_distribution<int> moment_ms(1, 400);
  std::map<std::string, int32_t> before;
  const auto started = std::chrono::steady_clock::now();
  int done = 0;
  for (; done < kills && std::chrono::steady_clock::now() - started < kTimeBound; ++done) {
    pid_t bot = startBot(save.str(), done + 1);
    ASSERT_GT(bot, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(moment_ms(random)));
    kill(bot, SIGKILL);
    int status = 0;
    waitpid(bot, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "kill " << done + 1 << ": the bot ended on its own (status " << status << ")";

    test_support::SaveFileCheck saved = test_support::checkSaveFile(db);
    ASSERT_TRUE(saved.intact) << "kill " << done + 1 << ": " << saved.problem;
    const std::map<std::string, Range> ranges = writableRanges(saved.values);
    for (const auto& [key, value] : saved.values) {
      auto range = ranges.find(key);
      ASSERT_NE(range, ranges.end()) << "kill " << done + 1 << ": the game never writes \"" << key << "\"";
      EXPECT_GE(value, range->second.low) << "kill " << done + 1 << ": " << key;
      EXPECT_LE(value, range->second.high) << "kill " << done + 1 << ": " << key;
    }
    for (const char* key : kNeverBackwards) {
      auto now = saved.values.find(key);
      auto then = before.find(key);
      if (then == before.end()) continue;
      ASSERT_NE(now, saved.values.end()) << "kill " << done + 1 << ": \"" << key << "\" is gone";
      EXPECT_GE(now->second, then->second) << "kill " << done + 1 << ": \"" << key << "\" went backwards";
    }
    before = saved.values;
  }
  EXPECT_EQ(done, kills) << "the time bound stopped the run after " << done << " kills";
  EXPECT_GT(before["game_day_num"], 0) << "the bot got far enough for the kills to land in the middle of play";
  std::printf("%d kills survived; the save reached day %d, weapon level %d\n", done, before["game_day_num"] + 1,
              before["game_weapon_level"]);
}
