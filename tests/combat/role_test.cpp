// The gunner: walking and facing with the stick, the automatic attack when the stick is let
// go, the weapon read at every attack, and the shelter door.
#include "support/battle_fixture.h"
#include "combat/bullet.h"

namespace {

// Steers the gunner with the stick and with Game::role_can_shoot, the flag that asks for an
// attack. A held stick means walking and leaves the flag waiting; once let go, the next tick uses
// up the flag and starts an attack. The attack then locks walking, turning and further shots until
// the "gj" animation ends. Tick counts in the tests are chosen around its 0.3 s, 15 ticks.
struct Gunner : Battle {
  host::Joystick& stick() { return *game().joysk.get(); }
  // Attacks so far, counted by their shot sounds (shots themselves expire).
  int attacks() {
    // Taking the sounds empties the log, so the total is kept in a member and each call returns
    // all attacks since the test began.
    for (const std::string& s : engine->takeSoundsStarted()) attacks_seen += s == "as_shoot";
    return attacks_seen;
  }
  size_t shots() { return made("Pre/bullet0").size(); }
  int attacks_seen = 0;
};

TEST_F(Gunner, StartsEachNightIdleAtItsPlaceFacingLeft) {
  gunner().setWorldPosition({3, -2, -7});
  role().turnLeft(true);
  game().initRole(1);
  host::Vec3 at = gunner().worldPosition();
  EXPECT_EQ(at.x, 0);
  EXPECT_EQ(at.y, -1);
  EXPECT_EQ(role().act_index, Role::kActIdle);
  EXPECT_EQ(role().sp_efx->current(), "dj");
  EXPECT_TRUE(role().facesLeft());
  EXPECT_EQ(role().shoot_range->localScale(), host::Vec3(1, 1, 1)) << "the range lies on the left";
}

TEST_F(Gunner, TurnsToTheStickSideAndStraightUpMeansRight) {
  struct Case {
    float h;
    bool faces_left;
  };
  for (Case c : {Case{-1, true}, Case{-0.3f, true}, Case{0, false}, Case{0.5f, false}, Case{-0.01f, true}}) {
    // With h at 0 the stick is pushed up, since (0, 0) would be no push at all.
    stick().drag(c.h, c.h == 0 ? 1 : 0);
    steps(1);
    EXPECT_EQ(role().facesLeft(), c.faces_left) << "h = " << c.h;
    EXPECT_EQ(role().sp_efx->flipX(), !c.faces_left) << "h = " << c.h;
    EXPECT_EQ(role().shoot_range->localScale().x, c.faces_left ? 1 : -1) << "h = " << c.h;
    EXPECT_EQ(role().act_index, Role::kActWalk);
    EXPECT_EQ(role().sp_efx->current(), "xz");
  }
}

TEST_F(Gunner, WalksByTheStickSpeedValues) {
  host::Vec3 from = gunner().worldPosition();
  stick().drag(1, -0.5f);
  steps(10);  // frames of 0.02 s: 4 x 0.02 = 0.08 units per tick at full stick
  host::Vec3 to = gunner().worldPosition();
  // The axes are scaled separately, without shortening the diagonal: 10 x 0.08 x 1 = 0.8 across
  // and 10 x 0.08 x 0.5 = 0.4 down.
  EXPECT_NEAR(to.x - from.x, 0.8f, 1e-3);
  EXPECT_NEAR(to.y - from.y, -0.4f, 1e-3);
}

TEST_F(Gunner, HoldsFireWhileTheStickIsHeldAndShootsOnRelease) {
  stick().drag(0, 1);
  Game::role_can_shoot = true;
  steps(5);
  EXPECT_EQ(shots(), 0u);
  EXPECT_TRUE(Game::role_can_shoot) << "the flag waits for the release";
  stick().release();
  steps(1);
  EXPECT_EQ(shots(), 1u);
  EXPECT_FALSE(Game::role_can_shoot);
  EXPECT_TRUE(role().atk_ing);
  EXPECT_EQ(role().act_index, Role::kActAttack);
  EXPECT_EQ(role().sp_efx->current(), "gj");
}

TEST_F(Gunner, AnAttackFreezesTheGunnerUntilItsAnimationEnds) {
  Game::role_can_shoot = true;
  steps(1);
  ASSERT_TRUE(role().atk_ing);
  host::Vec3 at = gunner().worldPosition();
  bool facing = role().facesLeft();
  stick().drag(1, 0);
  steps(5);
  EXPECT_EQ(gunner().worldPosition().x, at.x) << "no walking during the attack";
  EXPECT_EQ(role().facesLeft(), facing) << "no turning during the attack";
  // The stick has been held all along, so walking must resume without a new drag.
  steps(12);  // "gj" takes 0.3 s
  EXPECT_FALSE(role().atk_ing);
  EXPECT_GT(gunner().worldPosition().x, at.x) << "walks again once the attack is over";
}

TEST_F(Gunner, AFlagRaisedDuringAnAttackFiresOnceMoreAfterIt) {
  Game::role_can_shoot = true;
  steps(1);
  Game::role_can_shoot = true;  // the enemy was still in range, then left
  // Eleven ticks in, 0.22 s, the first attack is still running; the eight below reach 0.38 s, past
  // its end, where the waiting flag fires.
  steps(10);
  EXPECT_EQ(attacks(), 1) << "not during the attack";
  EXPECT_TRUE(Game::role_can_shoot);
  steps(8);
  EXPECT_EQ(attacks(), 2);
  EXPECT_FALSE(Game::role_can_shoot);
  steps(30);
  EXPECT_EQ(attacks(), 2) << "no more without a new flag";
}

TEST_F(Gunner, TheWeaponIsReadAtEveryAttack) {
  Game::role_can_shoot = true;
  steps(1);
  EXPECT_EQ(shots(), 1u);
  Game::game_weapon_open[1] = 1;
  // Long enough for the attack to end, yet the first shot lives 25 ticks and is still flying at
  // the count: 1 + 2 = 3.
  steps(20);
  Game::role_can_shoot = true;
  steps(1);
  EXPECT_EQ(shots(), 3u) << "a double shot after the unlock";
  Game::game_weapon_open[1] = 0;
}

TEST_F(Gunner, HitsChangeNothing) {
  host::Vec3 at = gunner().worldPosition();
  // Zero, huge and negative strengths alike must leave the gunner unmoved, alive and idle.
  for (int atk : {0, 5, 100000, -3}) role().beAttack(atk);
  EXPECT_EQ(gunner().worldPosition(), at);
  EXPECT_FALSE(role().in_dead);
  EXPECT_FALSE(role().be_hiting);
  EXPECT_EQ(role().act_index, Role::kActIdle);
}

TEST_F(Gunner, TheShelterOpensOnlyFromItsBody) {
  // The tag of the body touched decides: "bounds" does nothing, "room" opens the menu.
  role().onBodyContact(marker("bounds", {0, 0.8f, 0}));
  EXPECT_FALSE(game().ui_room->active());
  role().onBodyContact(marker("room", {0, 1.5f, 0}));
  EXPECT_TRUE(game().ui_room->active()) << "by day the shelter's menu opens";
}

}  // namespace
