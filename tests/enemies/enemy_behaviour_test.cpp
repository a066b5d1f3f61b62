// The enemy's fixed tick and actions: the chase towards the gunner, the strike rhythm at the
// wall, and strikes that nothing interrupts.
#include <cmath>

#include "support/battle_fixture.h"
#include "enemies/enemy_sensors.h"

namespace {

// Puts enemies in known states and checks what a tick makes of them: facing, action, animation and
// force. Flags such as in_watch_wide and can_atk are set directly or raised through the reach's
// onAreaStay. A bare fixedTick() runs just the enemy's own logic, while steps() moves the battle
// on in fixed steps of 0.02 s. The strike tests rest on one chain: ticks lower atk_delay while
// can_atk is set, and a wall contact reported once it has run out starts the strike.
struct EnemyBehaviour : Battle {
  // One step of standing at the wall: the tick, then the reach reporting the wall.
  void stepAtWall(Enemy& e, host::SceneObject& wall) {
    steps(1);
    // The tick goes first, so the contact sees the delay already lowered in this step. The enemy
    // may be gone after the tick, and then its parts must not be asked for.
    if (!e.object().destroyed()) part<EnemyAtkWide>(e.object(), "atk_wide").onAreaStay(wall);
  }
};

TEST_F(EnemyBehaviour, ChasesTheGunnerAlongItsRow) {
  struct Case {
    float enemy_x;
    float angle;
    bool faces_right;
  };
  // The gunner stands at x = 0; an enemy at its very x walks left yet faces right.
  for (Case c : {Case{-4, -90, true}, Case{4, 90, false}, Case{0, 90, true}}) {
    Enemy& e = enemyAt(0, {c.enemy_x, 6, 1});
    e.in_watch_wide = true;
    e.fixedTick();
    EXPECT_EQ(e.sp_angle, c.angle) << c.enemy_x;
    EXPECT_EQ(e.is_right, c.faces_right) << c.enemy_x;
    // The art faces left at a positive x scale, so facing right needs a negative one.
    EXPECT_EQ(e.object().localScale().x, c.faces_right ? -e.enemy_scale : e.enemy_scale)
        << "the art turns with the facing: " << c.enemy_x;
    EXPECT_EQ(e.act_index, Enemy::kActWalk);
    EXPECT_EQ(e.sp_efx->current(), "xz");
    host::Vec3 force = e.rigid_body->pending_force;
    // Angle -90 walks right and 90 walks left: the enemy at x = -4 gets +move_speed, the one at x
    // = 4 gets -move_speed.
    EXPECT_NEAR(force.x, c.angle < 0 ? e.move_speed : -e.move_speed, 1e-4) << c.enemy_x;
    EXPECT_NEAR(force.y, 0, 1e-4);
  }
}

TEST_F(EnemyBehaviour, WithoutSightItIdlesAndGetsNoForce) {
  Enemy& e = enemyAt(0, kOutOfSight);
  e.in_watch_wide = true;
  e.fixedTick();
  // No step has run to use up the first tick's push, so without this the last check would find
  // that old force.
  e.rigid_body->pending_force = {};
  e.in_watch_wide = false;
  e.fixedTick();
  EXPECT_EQ(e.act_index, Enemy::kActIdle);
  EXPECT_EQ(e.sp_efx->current(), "dj");
  EXPECT_EQ(e.rigid_body->pending_force, host::Vec3());
}

TEST_F(EnemyBehaviour, AtTheWallItPushesOnWithoutTheWalk) {
  Enemy& e = enemyAt(0, {-4, 6, 1});
  e.in_watch_wide = true;
  e.can_atk = true;
  e.fixedTick();
  EXPECT_EQ(e.act_index, Enemy::kActIdle) << "no walk animation while touching the wall";
  EXPECT_GT(e.rigid_body->pending_force.x, 0);
}

TEST_F(EnemyBehaviour, StrikesHalfASecondAfterArrivingThenOncePerSecond) {
  Enemy& e = enemyAt(0, kOutOfSight);
  host::SceneObject& wall = marker("wall", {-2.2f, -1.3f, 0});
  int wall_before = Game::total_base_hp;
  std::vector<int> strike_steps;
  part<EnemyAtkWide>(e.object(), "atk_wide").onAreaStay(wall);  // arrival
  for (int step = 1; step <= 160; ++step) {
    int hp = Game::total_base_hp;
    stepAtWall(e, wall);
    if (Game::total_base_hp != hp) {
      strike_steps.push_back(step);
      EXPECT_EQ(hp - Game::total_base_hp, e.enemy_atk) << "the wall loses the attack value";
      EXPECT_TRUE(e.atk_ing) << "the damage comes at the start of the strike";
      EXPECT_EQ(e.sp_efx->current(), "gj");
      auto sparks = made("Pre/hit_efx");
      ASSERT_FALSE(sparks.empty());
      EXPECT_EQ(sparks.back()->localPosition(), host::Vec3(-2.2f, kOutOfSight.y, 0)) << "at the wall, on the row";
    }
  }
  // With the first strike at step 25 or 26 and gaps of 50 or 51, the others fall at steps 75 to 77
  // and 125 to 128. A fourth could not come before step 175, after the loop has ended at 160.
  ASSERT_EQ(strike_steps.size(), 3u);
  EXPECT_GE(strike_steps[0], 25);  // 0.5 s of contact
  EXPECT_LE(strike_steps[0], 26);
  for (size_t i = 1; i < strike_steps.size(); ++i) {
    EXPECT_GE(strike_steps[i] - strike_steps[i - 1], 50) << "at least 1.0 s apart";
    EXPECT_LE(strike_steps[i] - strike_steps[i - 1], 51);
  }
  EXPECT_EQ(wall_before - Game::total_base_hp, 3 * e.enemy_atk);
}

TEST_F(EnemyBehaviour, TheCooldownRunsOnlyWhileTouchingTheWall) {
  Enemy& e = enemyAt(0, kOutOfSight);
  // 40 steps are 0.8 s, longer than the whole 0.5 s delay, so a countdown running without contact
  // would show. The 10 steps below take off 0.2 s.
  steps(40);
  EXPECT_EQ(e.atk_delay, 0.5f) << "no contact, no countdown";
  e.can_atk = true;
  steps(10);
  EXPECT_NEAR(e.atk_delay, 0.3f, 1e-4);
}

TEST_F(EnemyBehaviour, AStrikeIsNeverInterrupted) {
  Enemy& e = enemyAt(0, kOutOfSight);
  host::SceneObject& wall = marker("wall", {-2.2f, -1.3f, 0});
  e.atk_delay = 0;
  // Enough to outlive the hit of 20 below, so that dying plays no part here.
  e.enemy_hp = 100;
  part<EnemyAtkWide>(e.object(), "atk_wide").onAreaStay(wall);
  ASSERT_TRUE(e.atk_ing);

  e.enemyBeAttack(90, 20, false);
  EXPECT_EQ(e.enemy_hp, 80) << "the hit still lands";
  for (int code : {Enemy::kActIdle, Enemy::kActWalk, Enemy::kActFlinch, Enemy::kActSkill, Enemy::kActStrike})
    e.enemyAct(code);
  EXPECT_EQ(e.act_index, Enemy::kActStrike);
  EXPECT_EQ(e.sp_efx->current(), "gj");

  steps(32);  // "gj" takes 0.6 s
  EXPECT_FALSE(e.atk_ing);
  EXPECT_EQ(e.sp_efx->current(), "dj") << "back to idle after the strike";
}

TEST_F(EnemyBehaviour, FlinchAndSkillEndWithTheirAnimations) {
  Enemy& e = enemyAt(0, kOutOfSight);
  e.be_hiting = true;
  e.enemyAct(Enemy::kActFlinch);
  EXPECT_EQ(e.sp_efx->current(), "aid");
  e.OnAnimationEvent("complete", "aid");
  EXPECT_FALSE(e.be_hiting);
  EXPECT_EQ(e.act_index, Enemy::kActIdle);

  e.skilling = true;
  e.enemyAct(Enemy::kActSkill);
  EXPECT_EQ(e.sp_efx->current(), "shf");
  e.OnAnimationEvent("complete", "shf");
  EXPECT_FALSE(e.skilling);
  EXPECT_EQ(e.act_index, Enemy::kActIdle);

  e.OnAnimationEvent("complete", "xz");  // other names change nothing
  EXPECT_EQ(e.act_index, Enemy::kActIdle);
}

}  // namespace
