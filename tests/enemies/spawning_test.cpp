// The night's spawner: kinds allowed by the day, sides, rows, the boss on every third day,
// and the exact order of the random draws that lets a seed replay a night.
#include <set>

#include "support/battle_fixture.h"
#include "host/base/random.h"

namespace {

// Calls the spawner directly, one enemy at a time, and checks the kind, side, row and boss it
// chooses. night() has to run first, because the day limits the kinds, and the quota with the
// running count decides when the boss comes. A test that wants another quota sets it after
// night(), which would overwrite it. Random choices are checked in two ways: by replaying the same
// seed draw by draw, and by bounds over many spawns.
struct Spawning : Battle {
  // Starts a night of the given day with its quota, as the shelter's leave button would.
  void night(int day) {
    Game::game_day_num = day;
    game().game_enemy_add_num = 0;
    // Day 0 gives 5 spawns, day 3 gives 20.
    game().game_enemy_max_num = day * 5 + 5;
  }
  Enemy& spawnOne() {
    game().gameAddEnemy();
    return *newest().getComponent<Enemy>();
  }
};

TEST_F(Spawning, EachDayAllowsItsKindsAndNoOthers) {
  struct Case {
    int day;
    int highest_kind;
  };
  for (Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 4}, Case{5, 5}, Case{8, 5}}) {
    night(c.day);
    game().game_enemy_max_num = 10000;  // no boss spawn in this run
    std::set<int> kinds;
    // Enough draws to meet each kind: with six equally likely kinds, the chance of missing a given
    // one is (5/6)^120, below one in a billion.
    for (int i = 0; i < 120; ++i) {
      Enemy& e = spawnOne();
      kinds.insert(e.enemy_index);
      e.object().destroy();
    }
    std::set<int> expected;
    for (int k = 0; k <= c.highest_kind; ++k) expected.insert(k);
    EXPECT_EQ(kinds, expected) << "day " << c.day;
    steps(1);  // sweeps the spawns
  }
}

TEST_F(Spawning, DrawsKindChainThenSideThenRowThenTheEnemysSpeed) {
  for (int day : {0, 2, 7}) {
    night(day);
    host::random().reseed(99);
    Enemy& e = spawnOne();

    host::RandomSource replay(99);
    int kind = 0;
    // Each day reached, up to 5, draws again and replaces the kind, so the last draw decides. Day
    // 0 draws nothing and keeps kind 0, day 2 draws from 0..1 and then 0..2, and day 7 stops after
    // five draws.
    for (int t = 1; t <= 5 && day >= t; ++t) kind = replay.rangeInt(0, t + 1);
    bool enters_right = replay.rangeInt(0, 100) < 50;
    float y = replay.range(-2.6f, 0.0f);
    host::Vec3 pos = e.object().localPosition();

    EXPECT_EQ(e.enemy_index, kind) << "day " << day;
    EXPECT_EQ(pos.x, enters_right ? 6.4f : -6.4f) << "day " << day;
    EXPECT_EQ(pos.y, y) << "day " << day;
    EXPECT_EQ(pos.z, y - 5) << "day " << day;
    // initEnemy draws the walking force next, from the kind's range.
    const float speed_range[6][2] = {{4, 6}, {5, 7}, {8, 9}, {4, 6}, {4, 5}, {7, 9}};
    EXPECT_EQ(e.move_speed, replay.range(speed_range[kind][0], speed_range[kind][1])) << "day " << day;
  }
}

TEST_F(Spawning, SidesFaceInwardsAndRowsKeepTheDepthRule) {
  night(0);
  game().game_enemy_max_num = 10000;
  // The edge lies at width / 200: 5.0 here, 6.4 at the usual 1280.
  host::screen().width = 1000;
  int from_right = 0;
  for (int i = 0; i < 200; ++i) {
    Enemy& e = spawnOne();
    host::Vec3 pos = e.object().localPosition();
    host::Vec3 scale = e.object().localScale();
    ASSERT_TRUE(pos.x == 5.0f || pos.x == -5.0f) << pos.x;
    if (pos.x > 0) {
      ++from_right;
      EXPECT_GT(scale.x, 0) << "an enemy entering at the right faces left";
      EXPECT_FALSE(e.is_right);
    } else {
      EXPECT_LT(scale.x, 0) << "an enemy entering at the left faces right";
      EXPECT_TRUE(e.is_right);
    }
    EXPECT_GE(pos.y, -2.6f);
    EXPECT_LE(pos.y, 0.0f);
    EXPECT_EQ(pos.z, pos.y - 5);
  }
  // About 100 of 200 are expected, with a standard deviation near 7, so these bounds leave about
  // four deviations on each side.
  EXPECT_GT(from_right, 70);
  EXPECT_LT(from_right, 130);
  host::screen().width = 1280;
}

TEST_F(Spawning, BossIsTheNextToLastSpawnOnEveryThirdDayOnly) {
  for (int day : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12}) {
    night(day);
    int quota = game().game_enemy_max_num;
    std::vector<int> boss_spawns;
    for (int n = 1; n <= quota; ++n) {
      Enemy& e = spawnOne();
      if (e.is_boss) {
        boss_spawns.push_back(n);
        EXPECT_NE(e.object().templatePath().find("Pre/boss"), std::string::npos);
        EXPECT_TRUE(game().is_warning) << "the warning follows the boss at once";
        EXPECT_EQ(host::clock().timeScale(), 0) << "the warning pauses the game";
        // Lowered by hand, so that a warning seen at a later boss must be its own.
        game().is_warning = false;
      } else {
        EXPECT_LE(e.enemy_index, std::min(day, 5));
      }
    }
    EXPECT_EQ(game().game_enemy_add_num, quota) << "the boss counts as one of the night's spawns";
    std::vector<int> expected;
    // Day 3 has 20 spawns and its boss is number 19. Day 0 also divides by 3, so it has to be
    // ruled out separately.
    if (day >= 1 && day % 3 == 0) expected.push_back(quota - 1);
    EXPECT_EQ(boss_spawns, expected) << "day " << day;
    for (int i = 0; i < layer().childCount(); ++i)
      if (layer().child(i)->tag() == "enemy") layer().child(i)->destroy();
    // Ends the boss's pause, which would otherwise carry over into the next day's night.
    host::clock().setTimeScale(1);
    steps(1);
  }
}

}  // namespace
