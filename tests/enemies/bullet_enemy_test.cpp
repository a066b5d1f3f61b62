// The enemies' ranged attacks: where each pattern's bullets start, which way and how hard they
// are pushed, their look and lifetimes, the touch shot on the gunner, the bombs' harmless
// bursts, the homing shot's re-aim and the ring of six.
#include <algorithm>
#include <cmath>

#include "combat/bomb.h"
#include "enemies/bullet_enemy.h"
#include "host/base/random.h"
#include "host/physics/rigid_body.h"
#include "support/fire_fixture.h"

namespace {

struct EnemyBullets : FireSupport {
  // The enemy's bullets made by one call, in the order they were made.
  std::vector<host::SceneObject*> fire(Enemy& e, int type) {
    int before = layer().childCount();
    e.addBulletEnemy(type);
    std::vector<host::SceneObject*> out;
    for (int i = before; i < layer().childCount(); ++i) out.push_back(layer().child(i));
    return out;
  }
  static BulletEnemy& bulletOf(host::SceneObject& o) { return *o.getComponent<BulletEnemy>(); }
  static host::Vec3 pushOf(host::SceneObject& o) { return o.getComponent<host::RigidBody>()->pending_force; }

  // An enemy that has chased the gunner for a tick, so it faces the gunner's side: its sight
  // finds the gunner in one physics step, the chase turns it in the next tick.
  Enemy& facingEnemy(int kind, bool right) {
    Enemy& e = enemyAt(kind, {right ? -4.0f : 4.0f, kLowRow, 1}, !right);
    steps(2);
    EXPECT_EQ(e.is_right, right);
    return e;
  }
};

TEST_F(EnemyBullets, StraightPatternsLeaveTowardsTheFacingSide) {
  struct Shot {
    float ahead, height;  // from the enemy's feet, "ahead" times its facing
  };
  struct Case {
    int type, kind;
    const char* template_path;
    int bullet_index;
    float scale, push;
    std::vector<Shot> shots;
  };
  const Case cases[] = {
      {0, 0, "Pre/bullet_e0", BulletEnemy::kTouch, 0.75f, 500, {{0.5f, 0.5f}}},
      {0, 3, "Pre/bullet_e0", BulletEnemy::kTouch, 0.75f, 500, {{0.3f, 0.7f}}},
      {0, 5, "Pre/bullet_e0", BulletEnemy::kTouch, 0.75f, 500, {{0, 0.6f}}},
      {1, 0, "Pre/bullet_e1", BulletEnemy::kBomb, 0.4f, 400, {{0.5f, 0.7f}}},
      {2, 0, "Pre/bullet_e0", BulletEnemy::kTouch, 0.75f, 500, {{0.5f, 0.3f}, {0.5f, 0.7f}}},
      {2, 5, "Pre/bullet_e0", BulletEnemy::kTouch, 0.75f, 500, {{0, 0.6f}, {0, 1.0f}}},
      {3, 0, "Pre/bullet_e1", BulletEnemy::kBigBomb, 0.6f, 600, {{0.5f, 1.0f}}},
  };
  for (const Case& c : cases) {
    for (bool right : {true, false}) {
      SCOPED_TRACE("type " + std::to_string(c.type) + ", kind " + std::to_string(c.kind) + (right ? ", right" : ", left"));
      Enemy& e = facingEnemy(c.kind, right);
      float f = right ? 1 : -1;
      host::Vec3 at = e.object().worldPosition();
      auto made_now = fire(e, c.type);
      ASSERT_EQ(made_now.size(), c.shots.size());
      for (size_t i = 0; i < made_now.size(); ++i) {
        host::SceneObject& b = *made_now[i];
        EXPECT_EQ(b.templatePath(), c.template_path);
        host::Vec3 pos = b.localPosition();
        EXPECT_NEAR(pos.x, at.x + c.shots[i].ahead * f, 1e-5);
        EXPECT_NEAR(pos.y, at.y + c.shots[i].height, 1e-5) << "the lower one first";
        EXPECT_NEAR(pos.z, at.z - 0.1f, 1e-5);
        EXPECT_EQ(b.localScale(), host::Vec3(-c.scale * f, c.scale, 1)) << "the art mirrored when facing right";
        EXPECT_EQ(pushOf(b), host::Vec3(c.push * f, 0, 0));
        EXPECT_EQ(bulletOf(b).bullet_index, c.bullet_index);
        EXPECT_EQ(bulletOf(b).delay_bullet, 0.5f);
        EXPECT_EQ(bulletOf(b).bullet_atk, e.enemy_atk);
        b.destroy();
      }
      e.object().destroy();
      steps(1);
    }
  }
}

TEST_F(EnemyBullets, AnEnemyThatHasNotSeenTheGunnerFiresLeftWhateverItsFacing) {
  Enemy& e = enemyAt(0, kOutOfSight, /*is_left=*/false);
  steps(1);
  ASSERT_LT(e.object().localScale().x, 0) << "its picture faces right";
  for (int type : {0, 1, 2, 3})
    for (host::SceneObject* b : fire(e, type)) EXPECT_LT(pushOf(*b).x, 0) << "type " << type;
}

TEST_F(EnemyBullets, TheRingIsSixShotsSixtyDegreesApartThatOutliveTheirEnemy) {
  Enemy& e = enemyAt(4, kOutOfSight);
  host::Vec3 at = e.object().worldPosition();
  host::random().reseed(21);
  int r = host::RandomSource(21).rangeInt(0, 360);
  auto ring = fire(e, 12);
  ASSERT_EQ(ring.size(), 6u);
  for (size_t i = 0; i < ring.size(); ++i) {
    host::SceneObject& b = *ring[i];
    float angle = static_cast<float>(r + 60 * static_cast<int>(i));
    EXPECT_EQ(b.templatePath(), "Pre/bullet_e2");
    EXPECT_EQ(b.localPosition(), host::Vec3(at.x, at.y + 0.5f, at.z - 0.1f));
    EXPECT_EQ(b.localScale(), host::Vec3(1, 1, 1)) << "the template's";
    EXPECT_EQ(bulletOf(b).b_angle, angle);
    EXPECT_EQ(b.localRotation(), angle);
    host::Vec3 want = host::directionOf(angle) * 200;
    EXPECT_NEAR(pushOf(b).x, want.x, 1e-3);
    EXPECT_NEAR(pushOf(b).y, want.y, 1e-3);
    EXPECT_EQ(bulletOf(b).bullet_index, BulletEnemy::kRingShard);
    EXPECT_EQ(bulletOf(b).delay_bullet, 1.0f);
    EXPECT_EQ(bulletOf(b).sp_enemy.get(), &e.object());
  }

  host::ObjRef first(ring[0]);
  e.object().destroy();
  steps(40);
  EXPECT_TRUE(first) << "a bullet outlives the enemy that fired it";
  steps(12);
  EXPECT_TRUE(made("Pre/bullet_e2").empty());
}

TEST_F(EnemyBullets, TheHomingShotSteersAtTheGunnerForThreeSecondsThenVanishes) {
  Enemy& e = enemyAt(2, kOutOfSight);
  auto made_now = fire(e, 11);
  ASSERT_EQ(made_now.size(), 1u);
  host::SceneObject& b = *made_now[0];
  BulletEnemy& homing = bulletOf(b);
  EXPECT_EQ(b.templatePath(), "Pre/bullet_e1");
  EXPECT_EQ(homing.bullet_index, BulletEnemy::kHoming);
  EXPECT_EQ(homing.delay_bullet, 3.0f);
  EXPECT_EQ(homing.sp_enemy.get(), &e.object());
  EXPECT_EQ(b.localScale(), host::Vec3(0.5f, 0.5f, 1)) << "the template's";

  // Aimed at creation: the gunner is below and to the left of the bullet.
  auto aim = [&]() {
    host::Vec3 g = gunner().worldPosition(), p = b.worldPosition();
    float a = host::angleFromUp(g.x - p.x, g.y - p.y);
    return g.x > p.x ? -a : a;
  };
  EXPECT_FLOAT_EQ(homing.b_angle, aim());
  EXPECT_GT(homing.b_angle, 90);
  EXPECT_EQ(b.localRotation(), homing.b_angle);
  host::Vec3 want = host::directionOf(homing.b_angle) * 5;
  EXPECT_NEAR(pushOf(b).x, want.x, 1e-4);
  EXPECT_NEAR(pushOf(b).y, want.y, 1e-4);

  // The gunner moves to the bullet's right: the next tick turns it that way.
  gunner().setWorldPosition({b.worldPosition().x + 3, b.worldPosition().y, -1});
  float expected = aim();
  steps(1);
  EXPECT_NEAR(homing.b_angle, expected, 1e-3);
  EXPECT_NEAR(homing.b_angle, -90, 1);
  EXPECT_EQ(b.localRotation(), homing.b_angle);
  steps(30);
  EXPECT_GT(b.getComponent<host::RigidBody>()->velocity().x, 0) << "pushed towards the gunner every tick";

  host::ObjRef ref(&b);
  sounds();
  steps(115);
  EXPECT_TRUE(ref);
  steps(6);
  EXPECT_FALSE(ref) << "gone after 3 s";
  EXPECT_TRUE(made("Pre/efx_bmob").empty()) << "without effect";
  auto heard = sounds();
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "as_bomb"), 0);
}

TEST_F(EnemyBullets, TheTouchShotHitsTheGunnerOnceAndIsGoneAtOnce) {
  // On the gunner's row and fired at it: it reaches the gunner's hit box well within 0.5 s.
  // The gunner shoots back along that row, so the enemy is made to outlast his shots.
  Enemy& e = sturdyEnemyAt({-3, -1, 1});
  e.is_right = true;
  host::ObjRef hit(fire(e, 0)[0]);
  int wall = Game::total_base_hp;
  int ticks = 0;
  while (hit && ticks < 30) {
    steps(1);
    ++ticks;
  }
  EXPECT_LT(ticks, 24) << "destroyed at the touch, before its lifetime ran out";
  EXPECT_EQ(Game::total_base_hp, wall) << "the gunner takes the blow; the wall does not";

  // The same shot with the gunner out of the way lives its full 0.5 s.
  gunner().setWorldPosition({0, 2.5f, -1});
  host::ObjRef miss(fire(e, 0)[0]);
  steps(24);
  EXPECT_TRUE(miss);
  steps(3);
  EXPECT_FALSE(miss);

  // Only a touch shot, and only on the gunner's hit box.
  struct Case {
    int type;
    const char* tag;
    bool ends;
  };
  for (Case c : {Case{0, "role_hit", true}, Case{0, "role", false}, Case{0, "enemy_hit_range", false},
                 Case{1, "role_hit", false}, Case{3, "role_hit", false}, Case{11, "role_hit", false},
                 Case{12, "role_hit", false}}) {
    host::SceneObject& b = *fire(e, c.type)[0];
    bulletOf(b).onAreaEnter(marker(c.tag, {0, 0, 0}));
    EXPECT_EQ(b.destroyed(), c.ends) << "type " << c.type << " on " << c.tag;
  }
}

TEST_F(EnemyBullets, BombsBurstHarmlesslyWhereverTheyAreAfterHalfASecond) {
  struct Case {
    int type;
    float blast_scale;
  };
  for (Case c : {Case{1, 1.0f}, Case{3, 1.5f}}) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    Enemy& e = enemyAt(1, kOutOfSight);
    host::ObjRef bomb(fire(e, c.type)[0]);
    sounds();
    host::Vec3 last;
    int ticks = 0;
    while (bomb && ticks < 40) {
      last = bomb->worldPosition();
      steps(1);
      ++ticks;
    }
    EXPECT_NEAR(ticks, 25, 1);
    auto bursts = made("Pre/efx_bmob");
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_NEAR(bursts[0]->localPosition().x, last.x, 1e-5);
    EXPECT_NEAR(bursts[0]->localPosition().y, last.y, 1e-5);
    EXPECT_EQ(bursts[0]->localScale(), host::Vec3(c.blast_scale, c.blast_scale, 1));
    EXPECT_EQ(bursts[0]->getComponent<Bomb>()->bmob_type, Bomb::kHarmless);
    EXPECT_EQ(bursts[0]->getComponent<Bomb>()->bmob_atk, e.enemy_atk);
    EXPECT_EQ(sounds(), std::vector<std::string>{"as_bomb"});
    bursts[0]->destroy();
    e.object().destroy();
    steps(1);
  }
}

TEST_F(EnemyBullets, AnUnknownPatternFiresNothing) {
  Enemy& e = enemyAt(0, kOutOfSight);
  sounds();
  for (int type : {-1, 4, 5, 10, 13, 100}) EXPECT_TRUE(fire(e, type).empty()) << "type " << type;
  EXPECT_TRUE(sounds().empty());
}

}  // namespace
