// How the enemies' bodies are tuned: from the screen edge to the wall in 5 to 10 s of game
// time, whatever the kind and wherever its walking force falls in the kind's range.
#include "support/battle_fixture.h"

namespace {

using Walk = Battle;

TEST_F(Walk, EveryKindReachesTheWallInFiveToTenSeconds) {
  struct Case {
    const char* what;
    int index;
    bool boss;
    float slowest, fastest;  // the ends of the kind's walking force
  };
  const Case cases[] = {{"kind 0", 0, false, 4, 6}, {"kind 1", 1, false, 5, 7}, {"kind 2", 2, false, 8, 9},
                        {"kind 3", 3, false, 4, 6}, {"kind 4", 4, false, 4, 5}, {"kind 5", 5, false, 7, 9},
                        {"boss 0", 0, true, 3, 5},  {"boss 1", 1, true, 3, 5}};
  for (const Case& c : cases) {
    for (float force : {c.slowest, c.fastest}) {
      // From the right edge, on the gunner's row, so it sees the gunner all the way.
      Enemy& e = c.boss ? bossAt(c.index, {6.4f, -1, -6}) : enemyAt(c.index, {6.4f, -1, -6});
      e.move_speed = force;
      int step = 0;
      while (!e.can_atk && step < 1000) {
        steps(1);
        ++step;
      }
      float seconds = step * host::Clock::kFixedStep;
      EXPECT_GE(seconds, 5.0f) << c.what << " with force " << force;
      EXPECT_LE(seconds, 10.0f) << c.what << " with force " << force;
      EXPECT_LT(e.object().worldPosition().x, 3.0f) << c.what << ": it stands at the barricade";
      e.object().destroy();
      steps(1);
    }
  }
}

TEST_F(Walk, TheBarricadeStopsThemAndTheyStrikeIt) {
  Enemy& e = enemyAt(2, {3.2f, -1.5f, -6.5f});
  int hp = Game::total_base_hp;
  steps(150);
  EXPECT_GT(e.object().worldPosition().x, 2.3f) << "stopped outside the barricade";
  EXPECT_LT(Game::total_base_hp, hp);
  // Below the row the gunner (facing left) fires along, so it lives.
  Enemy& other_side = enemyAt(0, {-3.2f, -2.5f, -7.5f}, false);
  host::ObjRef alive(&other_side.object());
  steps(150);
  ASSERT_TRUE(alive);
  EXPECT_LT(other_side.object().worldPosition().x, -2.3f);
  EXPECT_EQ(other_side.atk_wall_x, -2.2f);
}

}  // namespace
