// What an enemy is given when it is spawned: facing and scale, and the speed, hit points and
// attack of its kind on the day, or the boss values.
#include "support/battle_fixture.h"

namespace {

using EnemyValues = Battle;

TEST_F(EnemyValues, KindsScaleWithTheDay) {
  struct Case {
    int kind, day;
    float speed_min, speed_max, hp;
    int atk;
  };
  const Case cases[] = {
      {0, 0, 4, 6, 10, 5},   {0, 4, 4, 6, 50, 25},   {1, 2, 5, 7, 30, 70},   {2, 3, 8, 9, 70, 20},
      {3, 1, 4, 6, 50, 60},  {4, 5, 4, 5, 90, 90},   {5, 6, 7, 9, 82, 47},   {5, 0, 7, 9, 10, 5},
  };
  for (const Case& c : cases) {
    Game::game_day_num = c.day;
    Enemy& e = enemyAt(c.kind, kOutOfSight);
    EXPECT_EQ(e.enemy_hp, c.hp) << "kind " << c.kind << " day " << c.day;
    EXPECT_EQ(e.enemy_max_hp, c.hp) << "kind " << c.kind << " day " << c.day;
    EXPECT_EQ(e.enemy_atk, c.atk) << "kind " << c.kind << " day " << c.day;
    EXPECT_GE(e.move_speed, c.speed_min);
    EXPECT_LE(e.move_speed, c.speed_max);
    EXPECT_FALSE(e.is_boss);
    EXPECT_EQ(e.enemy_scale, 0.35f);
  }
}

TEST_F(EnemyValues, FacingFollowsTheSideItEntersFrom) {
  Enemy& walking_left = enemyAt(0, kOutOfSight, true);
  EXPECT_EQ(walking_left.object().localScale(), host::Vec3(0.35f, 0.35f, 1));
  Enemy& walking_right = enemyAt(0, kOutOfSight, false);
  EXPECT_EQ(walking_right.object().localScale(), host::Vec3(-0.35f, 0.35f, 1));
  // Until its first chase tick an enemy reads as facing left, whatever its picture shows.
  EXPECT_FALSE(walking_right.is_right);
  EXPECT_EQ(walking_right.act_index, Enemy::kActIdle);
  EXPECT_EQ(walking_right.atk_delay, 0.5f);
}

TEST_F(EnemyValues, BossesTakeTheBossValuesAndScale) {
  Game::game_day_num = 3;
  for (int index : {0, 1}) {
    Enemy& boss = bossAt(index, kOutOfSight, false);
    EXPECT_TRUE(boss.is_boss);
    EXPECT_EQ(boss.enemy_scale, 0.4f);
    EXPECT_EQ(boss.object().localScale(), host::Vec3(-0.4f, 0.4f, 1));
    EXPECT_EQ(boss.enemy_hp, 800);
    EXPECT_EQ(boss.enemy_atk, 80);
    EXPECT_GE(boss.move_speed, 3);
    EXPECT_LE(boss.move_speed, 5);
  }
}

TEST_F(EnemyValues, ABossWithAKindIndexGetsThatKindsValues) {
  Game::game_day_num = 3;
  game().addBoss(0, kOutOfSight, true);
  Enemy& boss = *newest().getComponent<Enemy>();
  boss.enemy_index = 4;  // as a boss template carrying kind 4 would
  boss.initEnemy(true);
  EXPECT_EQ(boss.enemy_hp, 70);
  EXPECT_EQ(boss.enemy_atk, 74);
  EXPECT_GE(boss.move_speed, 4);
  EXPECT_LE(boss.move_speed, 5);
  EXPECT_EQ(boss.object().localScale(), host::Vec3(0.4f, 0.4f, 1)) << "still drawn as a boss";
}

}  // namespace
