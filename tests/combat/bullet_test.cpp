// The gunner's shots: where they start, how they are pushed, how long they live, the spinning
// picture, piercing, the push angle they give, and the thrown-weapon volley.
#include <cmath>

#include "support/battle_fixture.h"
#include "combat/bullet.h"
#include "enemies/enemy_sensors.h"
#include "host/physics/rigid_body.h"

namespace {

// Fires shots through addBullet, addBullet_ex and dealShootAnqi and reads their place, lifetime
// and pending force before a tick has moved them. Hits are made by handing an enemy's hit box
// straight to onAreaEnter, so the outcome does not depend on flight or aim. Lifetime and spin are
// the parts that need ticks. The weapon flags are statics of Game, so a test that sets one has to
// put it back.
struct Shots : Battle {
  Bullet& bulletOf(host::SceneObject& o) { return *o.getComponent<Bullet>(); }
  host::Vec3 pushOf(host::SceneObject& o) { return o.getComponent<host::RigidBody>()->pending_force; }
  // Empties the sound log as it looks, so each answer covers just the time since the log was last
  // taken.
  bool shotSoundPlayed() {
    for (const std::string& s : engine->takeSoundsStarted())
      if (s == "as_shoot") return true;
    return false;
  }
  host::SceneObject& hitBoxOf(Enemy& e) { return *e.object().find("hit_range"); }
};

TEST_F(Shots, TheAttackFiresToTheFacingSide) {
  struct Case {
    int type;
    bool is_left;
    std::vector<float> heights;
    float lifetime;
  };
  // Type 0 is one shot that lives 0.5 s, type 1 a pair that lives 0.2 s; the side changes only the
  // signs of the offset, the push and the picture's x scale.
  for (Case c : {Case{0, true, {0.34f}, 0.5f}, Case{0, false, {0.34f}, 0.5f}, Case{1, true, {0, 0.4f}, 0.2f},
                 Case{1, false, {0, 0.4f}, 0.2f}}) {
    host::Vec3 g = gunner().worldPosition();
    engine->takeSoundsStarted();
    game().addBullet(c.type, c.is_left);
    EXPECT_TRUE(shotSoundPlayed());
    auto made_now = made("Pre/bullet0");
    ASSERT_EQ(made_now.size(), c.heights.size());
    for (size_t i = 0; i < made_now.size(); ++i) {
      host::SceneObject& b = *made_now[i];
      host::Vec3 at = b.localPosition();
      EXPECT_NEAR(at.x, g.x + (c.is_left ? -0.5f : 0.5f), 1e-5);
      EXPECT_NEAR(at.y, g.y + c.heights[i], 1e-5) << "the lower one first, at the gunner's height";
      EXPECT_NEAR(at.z, g.z - 0.1f, 1e-5);
      // The picture is drawn for flight to the left, so a shot to the right is mirrored by a scale
      // of -1 instead of being rotated.
      EXPECT_EQ(b.localScale(), host::Vec3(c.is_left ? 1 : -1, 1, 1));
      EXPECT_EQ(b.localRotation(), 0);
      EXPECT_EQ(bulletOf(b).delay_bullet, c.lifetime);
      EXPECT_EQ(bulletOf(b).bullet_type, Bullet::kStraight);
      EXPECT_EQ(pushOf(b), host::Vec3(c.is_left ? -1200 : 1200, 0, 0));
      b.destroy();
    }
    // Lets the destroyed shots leave the layer, so the next case counts only its own.
    steps(1);
  }
}

TEST_F(Shots, UnknownKindsCreateNothing) {
  engine->takeSoundsStarted();
  size_t before = layer().childCount();
  game().addBullet(2, true);
  EXPECT_TRUE(shotSoundPlayed()) << "the attack's sound plays for any kind";
  // The log was emptied by the check above, so a shot sound found now could only come from this
  // call.
  game().addBullet_ex(5, 0);
  EXPECT_FALSE(shotSoundPlayed());
  EXPECT_EQ(static_cast<size_t>(layer().childCount()), before);
}

TEST_F(Shots, ShotsInAnyDirection) {
  host::Vec3 g = gunner().worldPosition();
  game().addBullet_ex(0, 45);
  host::SceneObject& aimed = newest();
  EXPECT_EQ(aimed.templatePath(), "Pre/bullet1");
  EXPECT_EQ(aimed.localRotation(), 45) << "turned along its flight";
  EXPECT_NEAR(aimed.localPosition().y, g.y + 0.5f, 1e-5);
  EXPECT_EQ(bulletOf(aimed).bullet_type, Bullet::kAimed);
  EXPECT_EQ(bulletOf(aimed).delay_bullet, 0.7f);
  // Angles count from straight up, positive to the left: 45 degrees at 800 gives a push of about
  // (-565.7, 565.7).
  EXPECT_NEAR(pushOf(aimed).x, -800 * std::sin(host::degToRad(45)), 1e-2) << "45 degrees leans left";
  EXPECT_NEAR(pushOf(aimed).y, 800 * std::cos(host::degToRad(45)), 1e-2);

  game().addBullet_ex(1, -90);
  host::SceneObject& spinning = newest();
  EXPECT_EQ(spinning.templatePath(), "Pre/bullet2");
  // The shot itself stays unrotated, since its picture child does the turning; the angle goes into
  // the push alone.
  EXPECT_EQ(spinning.localRotation(), 0);
  EXPECT_EQ(bulletOf(spinning).bullet_type, Bullet::kSpinning);
  EXPECT_NEAR(pushOf(spinning).x, 800, 1e-2);
}

TEST_F(Shots, LifetimesRunInGameTime) {
  struct Case {
    int type;
    int alive_ticks, gone_ticks;
  };
  // A tick is 0.02 s, so 0.5 s is 25 ticks and 0.2 s is 10; each case looks two ticks before and
  // two ticks after the end.
  for (Case c : {Case{0, 23, 27}, Case{1, 8, 12}}) {
    game().addBullet(c.type, true);
    host::ObjRef shot(&newest());
    host::clock().setTimeScale(0);
    // A full second of real time passes at time scale 0, longer than either lifetime, so a shot
    // that aged in real time would already be gone.
    for (int i = 0; i < 60; ++i) engine->runFrame(1.0 / 60);
    host::clock().setTimeScale(1);
    steps(c.alive_ticks);
    EXPECT_TRUE(shot) << "type " << c.type;
    steps(c.gone_ticks - c.alive_ticks);
    EXPECT_FALSE(shot) << "type " << c.type;
  }
}

TEST_F(Shots, TheSpinningPictureTurnsThirtyDegreesAndNeverShows360) {
  game().addBullet_ex(1, 90);
  host::SceneObject& shot = newest();
  host::SceneObject& picture = *shot.childByName("sp_bullet");
  std::vector<float> seen;
  for (int i = 0; i < 14; ++i) {
    steps(1);
    seen.push_back(picture.worldRotation());
  }
  // The twelfth turn would reach 360 and has to read 0, after which the sequence starts over.
  std::vector<float> expected{30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 0, 30, 60};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-3) << "tick " << i + 1;
}

TEST_F(Shots, PiercingDecidesWhetherAShotGoesOnAfterAHit) {
  for (int piercing : {0, 1}) {
    // Slot 0 of the weapon flags is piercing, which the shot's hit handling obeys.
    Game::game_weapon_open[0] = piercing;
    Enemy& first = enemyAt(3, {-3, 6, 1});
    Enemy& second = enemyAt(3, {-3.5f, 6, 1});
    game().addBullet(0, true);
    host::SceneObject& shot = newest();
    // Sparks from the round before may still be playing, so only the increase is compared.
    size_t sparks = made("Pre/hit_efx").size();
    shot.getComponent<Bullet>()->onAreaEnter(hitBoxOf(first));
    // Without piercing the first hit has destroyed the shot, and a destroyed shot must not be
    // handed another entry.
    if (!shot.destroyed()) shot.getComponent<Bullet>()->onAreaEnter(hitBoxOf(second));
    EXPECT_EQ(shot.destroyed(), piercing == 0);
    EXPECT_LT(first.enemy_hp, first.enemy_max_hp);
    EXPECT_EQ(second.enemy_hp < second.enemy_max_hp, piercing == 1);
    EXPECT_EQ(made("Pre/hit_efx").size() - sparks, piercing == 1 ? 2u : 1u) << "a spark at every hit";
    first.object().destroy();
    second.object().destroy();
    steps(1);
  }
  Game::game_weapon_open[0] = 0;
}

TEST_F(Shots, AShotEndsAtItsFirstHitEvenWhenTheHitDoesNotCount) {
  Enemy& flinching = enemyAt(0, {-3, 6, 1});
  // An enemy marked as being hit ignores further strikes, yet the shot is still used up on it.
  flinching.be_hiting = true;
  game().addBullet(0, true);
  host::SceneObject& shot = newest();
  shot.getComponent<Bullet>()->onAreaEnter(hitBoxOf(flinching));
  EXPECT_TRUE(shot.destroyed());
  EXPECT_EQ(flinching.enemy_hp, flinching.enemy_max_hp);

  game().addBullet(0, true);
  host::SceneObject& other = newest();
  other.getComponent<Bullet>()->onAreaEnter(marker("role", {0, 0, 0}));
  EXPECT_FALSE(other.destroyed()) << "only enemy hit boxes stop a shot";
}

TEST_F(Shots, HitsPushFromTheGunnerTowardsTheEnemy) {
  struct Case {
    host::Vec3 enemy;
    float push_x_sign, push_y_sign;
  };
  host::Vec3 g = gunner().localPosition();
  // Each shot flies left, yet the push follows the line from gunner to enemy: the enemy at x + 2
  // is pushed to the right with 150.
  for (Case c : {Case{{g.x + 2, g.y, 1}, 1, 0}, Case{{g.x - 2, g.y, 1}, -1, 0}, Case{{g.x, g.y + 3, 1}, 0, 1},
                 Case{{g.x, g.y - 3, 1}, 0, -1}}) {
    Enemy& e = enemyAt(0, c.enemy);
    e.enemy_hp = 1000;
    game().addBullet(0, true);
    newest().getComponent<Bullet>()->onAreaEnter(hitBoxOf(e));
    host::Vec3 push = e.rigid_body->pending_force;
    EXPECT_NEAR(push.x, 150 * c.push_x_sign, 1e-2) << c.enemy.x << "," << c.enemy.y;
    EXPECT_NEAR(push.y, 150 * c.push_y_sign, 1e-2) << c.enemy.x << "," << c.enemy.y;
    e.object().destroy();
    steps(1);
  }
}

TEST_F(Shots, TheVolleyAimsOneShotAtEachEnemy) {
  game().dealShootAnqi();
  EXPECT_TRUE(made("Pre/bullet1").empty()) << "no enemy, no shot";

  host::Vec3 g = gunner().worldPosition();
  enemyAt(0, {g.x - 3, g.y, 1});
  enemyAt(0, {g.x + 2, g.y + 2, 1});
  game().dealShootAnqi();
  auto aimed = made("Pre/bullet1");
  // The enemy at (-3, 0) from the gunner needs a heading of 90, the one at (2, 2) needs -45; the
  // shots come in the order the enemies were added.
  ASSERT_EQ(aimed.size(), 2u);
  EXPECT_NEAR(aimed[0]->localRotation(), 90, 1e-3) << "straight left";
  EXPECT_NEAR(aimed[1]->localRotation(), -45, 1e-3) << "up and to the right";

  game().role_anqi_num = 1;
  game().dealShootAnqi();
  // No tick has passed, so the two earlier shots are still there and the limit of 1 adds just one
  // more.
  EXPECT_EQ(made("Pre/bullet1").size(), 3u) << "a limit aims at the first enemies only";
}

}  // namespace
