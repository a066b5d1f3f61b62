// The enemy's trigger areas turning what they touch into the flags the enemy acts on.
#include "support/battle_fixture.h"
#include "enemies/enemy_sensors.h"

namespace {

// Feeds marked areas to an enemy's reach, body and sight and checks the flags they set on it. The
// reach raises can_atk and starts strikes, the body records a blow on the gunner in is_atk_role,
// and the sight raises in_watch_wide. They affect each other through atk_ing: the body counts a
// touch only during a strike, and the sight reports nothing new then. Most tests call the handlers
// directly; the chase test lets the real areas report while steps run.
struct Sensors : Battle {
  // Members are built after the base class, so the battle already exists when this enemy is
  // spawned into it.
  Enemy& e = enemyAt(0, kOutOfSight);
  EnemyAtkWide& reach() { return part<EnemyAtkWide>(e.object(), "atk_wide"); }
  EnemyBody& body() { return part<EnemyBody>(e.object(), "body"); }
  EnemySeeWide& sight() { return part<EnemySeeWide>(e.object(), "see_wide"); }
};

TEST_F(Sensors, TheReachReactsToTheWallAndAnyExitClearsIt) {
  // Raised by hand, so that the wall contact below has something to clear.
  e.in_watch_wide = true;
  reach().onAreaStay(marker("role", {2, 0, 0}));
  EXPECT_FALSE(e.can_atk) << "only the wall counts";
  EXPECT_TRUE(e.in_watch_wide);

  reach().onAreaStay(marker("wall", {2.2f, -1.3f, 0}));
  EXPECT_TRUE(e.can_atk);
  EXPECT_FALSE(e.in_watch_wide) << "at the wall it stops chasing";
  EXPECT_EQ(e.atk_wall_x, 2.2f);
  EXPECT_FALSE(e.atk_ing) << "the first strike waits for the cooldown";

  // The wall itself has not left, yet the flag drops; the wall's next onAreaStay would raise it
  // again.
  reach().onAreaExit(marker("bullet", {0, 0, 0}));
  EXPECT_FALSE(e.can_atk) << "any area leaving clears the reach";
}

TEST_F(Sensors, TheBodyHitsTheGunnerOncePerStrikeAndOnlyDuringIt) {
  host::SceneObject& gunner_area = marker("role", {0, 0, 0});
  body().onAreaStay(gunner_area);
  EXPECT_FALSE(e.is_atk_role) << "touching outside a strike does nothing";

  e.atk_delay = 0;
  reach().onAreaStay(marker("wall", {-2.2f, -1.3f, 0}));
  ASSERT_TRUE(e.atk_ing);
  body().onAreaStay(marker("role_hit", {0, 0, 0}));
  EXPECT_FALSE(e.is_atk_role) << "the body looks for the gunner's own area";
  body().onAreaStay(gunner_area);
  EXPECT_TRUE(e.is_atk_role);
  body().onAreaStay(gunner_area);  // still touching: no second hit in this strike
  EXPECT_TRUE(e.is_atk_role);
  EXPECT_FALSE(role().in_dead) << "the gunner takes the blow and nothing changes";

  // Ends the strike without waiting for its animation. The delay is zeroed again because a strike
  // starts a new cooldown, and the contact below would otherwise not strike.
  e.OnAnimationEvent("complete", "gj");
  e.atk_delay = 0;
  reach().onAreaStay(marker("wall", {-2.2f, -1.3f, 0}));
  EXPECT_FALSE(e.is_atk_role) << "the next strike may hit again";
}

TEST_F(Sensors, SightSeesTheGunnerExceptDuringAStrike) {
  host::SceneObject& gunner_area = marker("role", {0, 0, 0});
  sight().onAreaStay(marker("enemy", {0, 0, 0}));
  EXPECT_FALSE(e.in_watch_wide);
  sight().onAreaStay(gunner_area);
  EXPECT_TRUE(e.in_watch_wide);
  sight().onAreaExit(marker("wall", {0, 0, 0}));
  EXPECT_TRUE(e.in_watch_wide) << "only the gunner leaving ends the chase";

  e.atk_delay = 0;
  reach().onAreaStay(marker("wall", {-2.2f, -1.3f, 0}));
  ASSERT_TRUE(e.atk_ing);
  sight().onAreaStay(gunner_area);
  EXPECT_FALSE(e.in_watch_wide) << "a striking enemy does not see";
  // Raised by hand, since the sight will not do it during a strike and a false flag would prove
  // nothing about the exit.
  e.in_watch_wide = true;
  sight().onAreaExit(gunner_area);
  EXPECT_FALSE(e.in_watch_wide) << "but the gunner leaving still clears it";
}

TEST_F(Sensors, TheGunnerLeavingSightStopsTheChaseWhereTheEnemyStands) {
  Enemy& chaser = enemyAt(0, {4, 0, -6});  // on the farthest row
  steps(50);
  ASSERT_TRUE(chaser.in_watch_wide) << "a real sight area sees the gunner on its row";
  EXPECT_EQ(chaser.sp_efx->current(), "xz");
  // Down to the nearest row, below the band its sight covers (it would turn to face a
  // gunner behind its back while it still chases, and so keep it in sight).
  gunner().setWorldPosition({4, -2.9f, -6});
  role().turnLeft(true);  // aiming away from it
  host::ObjRef alive(&chaser.object());
  steps(30);
  ASSERT_TRUE(alive);
  EXPECT_FALSE(chaser.in_watch_wide);
  EXPECT_EQ(chaser.sp_efx->current(), "dj");
  // Measured only after 0.6 s without a chase; the 0.02 allowed below covers what is left of the
  // slide.
  float x = chaser.object().worldPosition().x;
  steps(50);
  EXPECT_NEAR(chaser.object().worldPosition().x, x, 0.02) << "it idles where its drag leaves it";
}

TEST_F(Sensors, TheHitBoxLeadsBackToItsEnemy) {
  host::SceneObject& box = *e.object().find("hit_range");
  EXPECT_EQ(box.tag(), "enemy_hit_range");
  EXPECT_EQ(box.getComponent<EnemyHitRange>()->enemy(), &e);
  e.object().destroy();
  steps(1);
  // Attached to no object, so there is no owner to search from and the answer has to be null.
  EnemyHitRange orphan;
  EXPECT_EQ(orphan.enemy(), nullptr);
}

}  // namespace
