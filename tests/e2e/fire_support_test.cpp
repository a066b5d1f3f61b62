// The team's fire support through the real program: a seeded night with three sappers and a
// pilot, sampled every 0.05 s. The mines are laid, set off under enemies and kill them; the
// air strike drops fifteen blasts at once and kills the enemies standing in them; the next
// night's mines join the untouched ones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/nightwall_process.h"
#include "support/sampled_script.h"

using nlohmann::json;

namespace {

constexpr int kFramesPerSample = 3;

struct Placed {
  std::string path;
  double x, y, z;
};

// Direct children of the depth layer made from one template, by their world position.
std::vector<Placed> placed(const json& dump, const std::string& name) {
  std::vector<Placed> out;
  const std::string prefix = "sp_layer/" + name;
  for (auto& [path, obj] : dump["objects"].items()) {
    if (path.rfind(prefix, 0) != 0 || std::count(path.begin(), path.end(), '/') != 1) continue;
    const json& w = obj["world"];
    out.push_back({path, w[0].get<double>(), w[1].get<double>(), w[2].get<double>()});
  }
  return out;
}

std::vector<Placed> enemies(const json& dump) {
  std::vector<Placed> out;
  for (auto& [path, obj] : dump["objects"].items())
    if (obj.value("tag", "") == "enemy") {
      const json& w = obj["world"];
      out.push_back({path, w[0].get<double>(), w[1].get<double>(), w[2].get<double>()});
    }
  return out;
}

// Blasts of one scale, with the damage they carry.
std::vector<Placed> blasts(const json& dump, double scale) {
  std::vector<Placed> out;
  for (const Placed& b : placed(dump, "efx_bmob2")) {
    const json& obj = dump["objects"][b.path];
    if (std::fabs(obj["scale"][0].get<double>() - scale) < 1e-4) out.push_back(b);
  }
  return out;
}

int count(const json& sounds, const std::string& name) {
  return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
}

// A full-size blast (radius 1, centred 0.3 above its point) against a day-one enemy's hit box
// (0.7 x 1.2 above its feet): surely inside, or surely out of reach of every blast.
bool surelyStruck(const Placed& enemy, const std::vector<Placed>& falling) {
  for (const Placed& b : falling)
    if (std::fabs(enemy.x - b.x) <= 1.05 && std::fabs(enemy.y + 0.6 - (b.y + 0.3)) <= 1.3) return true;
  return false;
}
bool surelySpared(const Placed& enemy, const std::vector<Placed>& falling) {
  for (const Placed& b : falling)
    if (std::fabs(enemy.x - b.x) <= 1.4 && std::fabs(enemy.y + 0.6 - (b.y + 0.3)) <= 1.65) return false;
  return true;
}

TEST(FireSupportE2E, MinesAndAnAirStrikeKillTheEnemiesInTheirBlasts) {
  test_support::TempDir save;
  std::string script = test_support::readFile(std::string(NIGHTWALL_TEST_DATA) + "/scenarios/fire_support.txt");
  auto run = test_support::runScript(test_support::sampled(script, kFramesPerSample), save.str(), 6);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  auto dumps = run.dumps();
  ASSERT_GT(dumps.size(), 150u);

  // The night starts with one mine per sapper and the button for the one pilot.
  const json& start = dumps[0];
  ASSERT_EQ(placed(start, "sp_zha").size(), 3u);
  EXPECT_EQ(start["objects"]["btn_skill0"]["visible"], true);
  EXPECT_EQ(start["objects"]["btn_skill0/txt"]["text"], "x1");

  size_t press = 0;
  while (press < dumps.size() && count(dumps[press]["sounds"], "as_fly") == 0) ++press;
  ASSERT_LT(press, dumps.size()) << "the skill button started the aircraft";
  EXPECT_TRUE(dumps[press]["objects"].contains("other2_layer/sp_fly"));
  EXPECT_EQ(dumps[press]["objects"]["btn_skill0"]["visible"], false) << "the only strike is spent";

  // Until the strike, only mines go off, each with its sound and a blast of 500 where it lay.
  // Mines never move, so a mine is known by its place (names shift as siblings go).
  int mine_blasts = 0;
  for (size_t i = 1; i < press; ++i) {
    const json& before = dumps[i - 1];
    const json& now = dumps[i];
    EXPECT_EQ(count(now["sounds"], "as_shoot"), 0) << "the gunner holds its fire";
    auto mines_now = placed(now, "sp_zha");
    auto new_blasts = blasts(now, 0.7);
    int gone = 0;
    for (const Placed& mine : placed(before, "sp_zha")) {
      auto same_place = [&](const Placed& p) { return std::fabs(p.x - mine.x) < 1e-4 && std::fabs(p.y - mine.y) < 1e-4; };
      if (std::any_of(mines_now.begin(), mines_now.end(), same_place)) continue;
      ++gone;
      auto blast = std::find_if(new_blasts.begin(), new_blasts.end(), same_place);
      ASSERT_NE(blast, new_blasts.end()) << "a mine set off at " << now["real_time"] << " left no blast";
      EXPECT_EQ(blast->z, -1);
      EXPECT_EQ(now["objects"][blast->path]["components"]["Bomb"]["bmob_atk"], 500);
    }
    EXPECT_EQ(count(now["sounds"], "as_bomb"), gone) << "one explosion sound per mine, at " << now["real_time"];
    mine_blasts += gone;
  }
  EXPECT_GE(mine_blasts, 1) << "enemies stepped on mines";
  int mine_kills = dumps[press]["game"]["game_kill_num"];
  EXPECT_GE(mine_kills, 1) << "and died of them";

  // The aircraft crosses; all fifteen blasts of the strike appear together, under one sound.
  size_t drop = press;
  while (drop < dumps.size() && blasts(dumps[drop], 1).empty()) ++drop;
  ASSERT_LT(drop, dumps.size());
  const json& falling_dump = dumps[drop];
  auto falling = blasts(falling_dump, 1);
  ASSERT_EQ(falling.size(), 15u);
  EXPECT_FALSE(falling_dump["objects"].contains("other2_layer/sp_fly"));
  EXPECT_EQ(count(falling_dump["sounds"], "as_bomb"), 1);
  for (const Placed& b : falling)
    EXPECT_EQ(falling_dump["objects"][b.path]["components"]["Bomb"]["bmob_atk"], 1000);

  // Whoever stood in a blast is dead 0.6 s later and counted; whoever stood clear lives.
  const json& after = dumps[std::min(drop + 12, dumps.size() - 1)];
  auto standing = enemies(falling_dump);
  int struck = 0, spared = 0;
  for (const Placed& e : standing) {
    struck += surelyStruck(e, falling);
    spared += surelySpared(e, falling);
  }
  EXPECT_GE(struck, 1) << "the seed's strike hits somebody";
  int killed = after["game"]["game_kill_num"].get<int>() - falling_dump["game"]["game_kill_num"].get<int>();
  EXPECT_GE(killed, struck);
  EXPECT_LE(killed, static_cast<int>(standing.size()) - spared);
  EXPECT_EQ(enemies(after).size(), standing.size() - killed);

  // Every enemy that is gone died and was counted.
  const json& night_end = dumps[dumps.size() - 2];
  EXPECT_EQ(night_end["game"]["game_kill_num"].get<int>(),
            night_end["game"]["game_enemy_add_num"].get<int>() - static_cast<int>(enemies(night_end).size()));

  // The next night lays three more beside the untouched ones.
  const json& next_night = dumps.back();
  EXPECT_EQ(placed(next_night, "sp_zha").size(), placed(night_end, "sp_zha").size() + 3);
  EXPECT_EQ(next_night["objects"]["btn_skill0/txt"]["text"], "x1");
  EXPECT_EQ(next_night["game"]["game_kill_num"], 0);
}

// A script picks the enemy that fires and the pattern, so every pattern can be seen and tested.
TEST(FireSupportE2E, AScriptMakesAChosenEnemyFire) {
  test_support::TempDir save;
  const std::string start =
      "store game_teach0 1\nscene Game\nframes 1\n"
      "call addEnemy 0 -4 -2.4 -7.4 0\ncall addEnemy 5 4 -2.4 -7.4 1\nframes 1\n";
  auto run = test_support::runScript(start + "call addBulletEnemy 1 12\ndump\ncall addBulletEnemy 0 2\ndump\n", save.str());
  ASSERT_EQ(run.exit_code, 0) << run.err;
  auto dumps = run.dumps();
  ASSERT_EQ(dumps.size(), 2u);
  EXPECT_EQ(placed(dumps[0], "bullet_e2").size(), 6u) << "the ring of six";
  for (const Placed& b : placed(dumps[0], "bullet_e2")) EXPECT_NEAR(b.x, 4, 0.05) << "from the second enemy";
  auto pair = placed(dumps[1], "bullet_e0");
  ASSERT_EQ(pair.size(), 2u);
  for (const Placed& b : pair) EXPECT_LT(b.x, -3) << "from the first enemy";

  auto missing = test_support::runScript(start + "call addBulletEnemy 2 0\n", save.str());
  EXPECT_EQ(missing.exit_code, 3);
  EXPECT_NE(missing.err.find("no enemy number 2 in this scene (2 there)"), std::string::npos) << missing.err;
}

}  // namespace
