// A whole first night through the real program: a seeded run, the gunner steered by the
// script, played to the night's clear; the kills, the clear and the wall's loss are checked
// against the rules, sampled every tenth of a second.
#include <gtest/gtest.h>

#include <cmath>

#include "support/nightwall_process.h"
#include "support/sampled_script.h"

using nlohmann::json;

namespace {

constexpr int kFramesPerSample = 6;  // a dump every 0.1 s

struct EnemySeen {
  double x, y, z;
  float atk_delay;
};

std::vector<EnemySeen> enemiesIn(const json& dump) {
  std::vector<EnemySeen> out;
  for (auto& [path, obj] : dump["objects"].items()) {
    if (obj.value("tag", "") != "enemy") continue;
    const json& e = obj["components"]["Enemy"];
    const json& w = obj["world"];
    out.push_back({w[0].get<double>(), w[1].get<double>(), w[2].get<double>(), e["atk_delay"].get<float>()});
  }
  return out;
}

// Strikes started between two samples: an enemy's cooldown only ever rises when a strike
// starts. Enemies are matched by position (they move far less than 0.3 in a tenth).
int strikesBetween(const std::vector<EnemySeen>& before, const std::vector<EnemySeen>& after) {
  int strikes = 0;
  for (const EnemySeen& now : after) {
    const EnemySeen* was = nullptr;
    for (const EnemySeen& b : before)
      if (std::hypot(b.x - now.x, b.y - now.y) < 0.3 && (!was || std::hypot(b.x - now.x, b.y - now.y) <
                                                                    std::hypot(was->x - now.x, was->y - now.y)))
        was = &b;
    if (was && now.atk_delay > was->atk_delay + 1e-4f) ++strikes;
  }
  return strikes;
}

TEST(FirstNightE2E, TheSteeredGunnerClearsTheFirstNight) {
  test_support::TempDir save;
  std::string script = test_support::readFile(std::string(NIGHTWALL_TEST_DATA) + "/scenarios/night_first.txt");
  auto run = test_support::runNightwall({"--headless", "--script", "-", "--seed", "1", "--save-dir", save.str()},
                                        test_support::sampled(script, kFramesPerSample));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  auto dumps = run.dumps();
  ASSERT_GT(dumps.size(), 100u);

  const int kAttack = 5;  // a kind-0 enemy's strike on day 0
  int strikes = 0, last_kills = 0;
  bool from_left = false, from_right = false;
  double fifth_kill_at = -1, cleared_at = -1;
  for (size_t i = 0; i < dumps.size(); ++i) {
    const json& d = dumps[i];
    const json& g = d["game"];
    auto enemies = enemiesIn(d);
    if (i > 0) strikes += strikesBetween(enemiesIn(dumps[i - 1]), enemies);
    ASSERT_EQ(g["total_base_hp"], 200 - kAttack * strikes) << "every strike costs the wall 5, at " << d["real_time"];

    for (const EnemySeen& e : enemies) {
      EXPECT_NEAR(e.z, e.y - 5, 0.05) << "depth follows the row (set before the step's move)";
      if (std::fabs(e.x) > 5.9) (e.x < 0 ? from_left : from_right) = true;
    }
    int kills = g["game_kill_num"];
    EXPECT_GE(kills, last_kills);
    EXPECT_EQ(d["objects"]["img_enemy_num/txt_enemy"]["text"], std::to_string(5 - kills));
    last_kills = kills;
    if (kills == 5 && fifth_kill_at < 0) fifth_kill_at = d["real_time"];
    if (g["day_state_index"] == 2 && cleared_at < 0) cleared_at = d["real_time"];
  }

  EXPECT_TRUE(from_left && from_right) << "enemies walk in from both edges";
  EXPECT_GT(strikes, 0) << "the right-hand enemies reached the wall";
  ASSERT_GE(fifth_kill_at, 0) << "all five enemies were killed";
  ASSERT_GE(cleared_at, 0) << "the night was cleared";
  EXPECT_GT(cleared_at - fifth_kill_at, 0.9) << "the clear waits more than a game second after the last kill";

  const json& end = dumps.back();
  EXPECT_EQ(end["game"]["game_enemy_add_num"], 5);
  EXPECT_EQ(end["game"]["game_kill_num"], 5);
  EXPECT_EQ(end["game"]["day_state_index"], 2);
  EXPECT_TRUE(enemiesIn(end).empty());
  EXPECT_EQ(end["objects"]["ui_talk"]["visible"], true);
  EXPECT_EQ(end["objects"]["ui_talk/txt"]["text"], "終於熬過了這一夜，快去屋子裡補給一下。");
  EXPECT_EQ(end["store"]["total_base_hp"], 200 - kAttack * strikes) << "the wall's loss is saved";
}

}  // namespace
