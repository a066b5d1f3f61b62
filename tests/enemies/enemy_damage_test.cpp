// Hits on enemies: the damage roll at forced levels, the flinch window, the boss that never
// flinches, burning, and dying for a moment before the kill is counted once.
#include <cmath>

#include "support/battle_fixture.h"
#include "enemies/enemy_sensors.h"
#include "host/ui/widgets.h"

namespace {

// Hits enemies through enemyBeAttack and enemyInDu with the chance levels forced, then reads the
// outcome from the hit points, the floating numbers, the pending force and the flags. A hit on an
// ordinary enemy sets be_hiting, which blocks further hits until the flinch window has passed, so
// tests that need hits in a row clear it by hand. Death is not settled in the hit itself: the next
// tick sets in_dead, and more than 0.3 s later the enemy is removed and the kill counted. Tests
// that follow an enemy to its end therefore have to run steps().
struct EnemyDamage : Battle {
  EnemyDamage() { game().game_role_shoot_atk = 20; }
  // The text of the newest floating number of a template, or "" when there is none.
  std::string lastNumber(const std::string& template_path) {
    auto numbers = made(template_path);
    // The newest number is the last in the list; with an empty list back() would be undefined,
    // hence the check.
    return numbers.empty() ? "" : numbers.back()->getComponent<host::Text3D>()->text;
  }
  size_t numbers() {
    size_t n = 0;
    for (const char* t : {"Pre/up_txt_b", "Pre/up_txt_sk", "Pre/up_txt_burn"}) n += made(t).size();
    return n;
  }
};

TEST_F(EnemyDamage, APlainHitDealsTheDamageShowsItAndPushesAway) {
  Enemy& e = enemyAt(1, kOutOfSight);  // 10 hit points on day 0
  e.enemy_hp = 50;
  e.enemyBeAttack(-90, 20, false);
  EXPECT_EQ(e.enemy_hp, 30);
  EXPECT_EQ(lastNumber("Pre/up_txt_b"), "-20");
  EXPECT_EQ(made("Pre/up_txt_b").back()->localScale(), host::Vec3(1, 1, 1)) << "not the critical look";
  EXPECT_EQ(made("Pre/hit_efx", &e.object()).size(), 1u) << "a spark attached to the enemy";
  EXPECT_EQ(made("Pre/hit_efx", &e.object())[0]->localPosition(), host::Vec3(0, 0.5f, -1));
  EXPECT_TRUE(e.be_hiting);
  EXPECT_EQ(e.sp_efx->current(), "aid");
  EXPECT_NEAR(e.rigid_body->pending_force.x, 150, 1e-3) << "angle -90 pushes to the right";
}

TEST_F(EnemyDamage, APlainHitStillDrawsOneNumber) {
  Enemy& e = enemyAt(0, kOutOfSight);
  // Reseeded after the spawn, because spawning draws random numbers too. The hit must use exactly
  // one draw even at level 0, so after one replayed draw both generators have to agree on the
  // next. The range of 1 << 30 makes a match by chance very unlikely.
  host::random().reseed(5);
  e.enemyBeAttack(0, 1, false);
  host::RandomSource replay(5);
  replay.rangeInt(0, 100);
  EXPECT_EQ(host::random().rangeInt(0, 1 << 30), replay.rangeInt(0, 1 << 30));
}

TEST_F(EnemyDamage, CriticalLevelsDoubleBulletHitsOnly) {
  Enemy& e = enemyAt(0, kOutOfSight);
  // The 4000 hits below take at most 20 each, 80,000 in all, so the enemy stays far from dying.
  e.enemy_hp = 1e6f;  // exact in a float, steps of 10 included
  struct Case {
    int level;
    bool explosion;
    int min_critical, max_critical;  // of 1000 hits
  };
  for (Case c : {Case{0, false, 0, 0}, Case{1, false, 240, 360}, Case{2, false, 1000, 1000}, Case{2, true, 0, 0}}) {
    Game::level_baoji = c.level;
    int critical = 0;
    for (int i = 0; i < 1000; ++i) {
      float before = e.enemy_hp;
      // No time passes between these hits, so the flinch window would swallow each one after the
      // first and dealt would be 0.
      e.be_hiting = false;
      e.enemyBeAttack(0, 10, c.explosion);
      float dealt = before - e.enemy_hp;
      ASSERT_TRUE(dealt == 10 || dealt == 20) << dealt;
      if (dealt == 20) ++critical;
    }
    EXPECT_GE(critical, c.min_critical) << "level " << c.level << (c.explosion ? " explosion" : " bullet");
    EXPECT_LE(critical, c.max_critical) << "level " << c.level << (c.explosion ? " explosion" : " bullet");
    steps(20);  // lets the numbers go
  }
  // The last case was explosions, which are never critical, so one more bullet hit is needed to
  // make the newest number a critical one.
  Game::level_baoji = 2;
  e.be_hiting = false;
  e.enemyBeAttack(0, 10, false);
  host::SceneObject& number = *made("Pre/up_txt_b").back();
  EXPECT_EQ(number.getComponent<host::Text3D>()->text, "-20");
  EXPECT_EQ(number.localScale(), host::Vec3(0.1f, 0.1f, 1)) << "a critical number pops from small";
}

TEST_F(EnemyDamage, InstantKillsSpareExplosionsAndBosses) {
  Game::level_second_kill = 100;
  Enemy& e = enemyAt(0, kOutOfSight);
  e.enemy_hp = 500;
  e.enemyBeAttack(90, 20, false);
  EXPECT_EQ(e.enemy_hp, 0);
  EXPECT_EQ(made("Pre/up_txt_sk").size(), 1u);
  EXPECT_EQ(made("Pre/up_txt_sk")[0]->getComponent<host::Text3D>()->text, "秒杀");
  EXPECT_TRUE(made("Pre/up_txt_b").empty()) << "no damage number with the kill";
  EXPECT_TRUE(e.be_hiting) << "it still flinches";
  EXPECT_NEAR(e.rigid_body->pending_force.x, -150, 1e-3) << "and is pushed";

  // A fresh enemy, since the first is already at 0 hit points. The explosion takes its plain 20,
  // so 500 becomes 480.
  Enemy& blasted = enemyAt(0, kOutOfSight);
  blasted.enemy_hp = 500;
  blasted.enemyBeAttack(0, 20, true);
  EXPECT_EQ(blasted.enemy_hp, 480);

  Enemy& boss = bossAt(0, kOutOfSight);
  boss.enemyBeAttack(0, 20, false);
  EXPECT_EQ(boss.enemy_hp, 480);
}

TEST_F(EnemyDamage, HitsWithinTheFlinchWindowAreIgnored) {
  Enemy& e = enemyAt(0, kOutOfSight);
  e.enemy_hp = 100;
  e.enemyBeAttack(0, 10, false);
  // Drops the first hit's push, so that a force found after the second hit could only be a new
  // one.
  e.rigid_body->pending_force = {};
  size_t shown = numbers();
  steps(3);  // 0.06 s
  e.enemyBeAttack(0, 10, false);
  EXPECT_EQ(e.enemy_hp, 90);
  EXPECT_EQ(numbers(), shown);
  EXPECT_EQ(e.rigid_body->pending_force, host::Vec3()) << "no second push";
  // Seven steps in all are 0.14 s since the first hit. The hit points go 100, 90, still 90 after
  // the ignored hit, then 80.
  steps(4);  // past 0.1 s
  EXPECT_FALSE(e.be_hiting);
  e.enemyBeAttack(0, 10, false);
  EXPECT_EQ(e.enemy_hp, 80);
}

TEST_F(EnemyDamage, ABossTakesEveryHitAndNeverFlinchesOrMoves) {
  Enemy& boss = bossAt(1, kOutOfSight);
  float hp = boss.enemy_hp;
  // Three hits with no time between them: with a flinch window two would be lost, but all three
  // land and take 60.
  for (int i = 0; i < 3; ++i) boss.enemyBeAttack(-90, 20, false);
  EXPECT_EQ(boss.enemy_hp, hp - 60);
  EXPECT_FALSE(boss.be_hiting);
  EXPECT_NE(boss.sp_efx->current(), "aid");
  EXPECT_EQ(boss.rigid_body->pending_force, host::Vec3());
}

TEST_F(EnemyDamage, BurningDealsHalfTheShotDamageEverySecond) {
  // The odd value pins the rounding: 25 / 2 is 12 in whole numbers, which leaves 88 hit points.
  for (int shot : {20, 25}) {
    game().game_role_shoot_atk = shot;
    Enemy& e = enemyAt(0, kOutOfSight);
    e.enemy_hp = 100;
    e.enemyInDu();
    EXPECT_TRUE(e.efx_fire->active());
    // The second fire comes at 0.9 s, the first check at 0.96 s and the last at 1.06 s. Had the
    // second fire restarted the timer, the burn would not come before 1.9 s and the last check
    // would fail.
    steps(45);
    e.enemyInDu();  // a second fire changes nothing, not even the timer
    steps(3);
    EXPECT_EQ(e.enemy_hp, 100) << "no burn before a full second";
    steps(5);
    EXPECT_EQ(e.enemy_hp, 100 - shot / 2);
    EXPECT_EQ(lastNumber("Pre/up_txt_burn"), "-" + std::to_string(shot / 2));
    e.object().destroy();
  }
}

TEST_F(EnemyDamage, ADyingEnemyIsCountedOnceAfterMoreThanAThirdOfASecond) {
  Enemy& e = enemyAt(0, kOutOfSight);
  // This reference turns false when the object is removed, which the plain Enemy& cannot tell.
  // After that point e must not be used.
  host::ObjRef enemy(&e.object());
  int kills = game().game_kill_num;
  e.enemyBeAttack(0, 25, false);  // 10 hit points
  steps(1);
  ASSERT_TRUE(enemy);
  EXPECT_EQ(e.enemy_hp, 0) << "clamped at the tick";
  EXPECT_TRUE(e.in_dead);
  // Cleared so that a true value after the next hit could only come from that hit.
  e.be_hiting = false;
  e.enemyBeAttack(0, 25, false);
  EXPECT_FALSE(e.be_hiting) << "dying enemies ignore hits";

  e.rigid_body->setVelocity({});  // the knock-back would carry it on while it dies
  steps(1);
  // Copied now, because the enemy no longer exists when the burst's place is compared with it.
  host::Vec3 at = e.object().localPosition();
  steps(13);  // 0.28 s of dying
  ASSERT_TRUE(enemy);
  EXPECT_EQ(game().game_kill_num, kills);
  steps(3);
  EXPECT_FALSE(enemy) << "removed after more than 0.3 s";
  EXPECT_EQ(game().game_kill_num, kills + 1);
  auto bursts = made("Pre/efx_dead");
  ASSERT_EQ(bursts.size(), 1u);
  host::Vec3 burst = bursts[0]->localPosition();
  EXPECT_NEAR(burst.x, at.x, 1e-5);
  EXPECT_NEAR(burst.y, at.y + 0.5f, 1e-5);
  EXPECT_NEAR(burst.z, at.z - 0.1f, 1e-5);
  EXPECT_EQ(game().txt_enemy->text, std::to_string(game().game_enemy_max_num - game().game_kill_num));
  steps(30);
  EXPECT_EQ(game().game_kill_num, kills + 1) << "counted once";
}

TEST_F(EnemyDamage, ADyingEnemyAtTheWallCanStillStartAStrike) {
  Enemy& e = enemyAt(0, kOutOfSight);
  host::SceneObject& wall = marker("wall", {-2.2f, -1.3f, 0});
  e.atk_delay = 0;
  // Set directly instead of by a hit, so no flinch or push gets mixed in. The step after it is
  // what marks the enemy as dying.
  e.enemy_hp = 0;
  steps(1);
  ASSERT_TRUE(e.in_dead);
  int hp = Game::total_base_hp;
  part<EnemyAtkWide>(e.object(), "atk_wide").onAreaStay(wall);
  EXPECT_TRUE(e.atk_ing);
  EXPECT_EQ(Game::total_base_hp, hp - e.enemy_atk);
}

}  // namespace
