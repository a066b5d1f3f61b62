// The enemy's ranged attacks: six bullet patterns fired from where the enemy stands. Straight
// shots leave towards the side it faces; the homing shot and the ring aim for themselves.
#include <string>

#include "core/game.h"
#include "enemies/bullet_enemy.h"
#include "enemies/enemy.h"
#include "host/base/random.h"
#include "host/math.h"
#include "host/physics/rigid_body.h"
#include "host/scene_object.h"
#include "host/services.h"

namespace {

// Where a straight shot leaves the enemy: ahead of it (times its facing) and above its feet.
struct Muzzle {
  float ahead, height;
};

// The patterns fired towards the facing side: one shot, or two 0.4 apart for pattern 2. The
// raider shoots from its raised arm, the hulk from its chest straight above its feet.
struct StraightPattern {
  int type;
  const char* template_path;
  int bullet_index;
  float scale;  // the art faces left at a positive x scale
  float push;   // along x, towards the facing side
  int shots;
  Muzzle muzzle, raider_muzzle, hulk_muzzle;
};
constexpr StraightPattern kStraightPatterns[] = {
    {0, "Pre/bullet_e0", BulletEnemy::kTouch, 0.75f, 500, 1, {0.5f, 0.5f}, {0.3f, 0.7f}, {0, 0.6f}},
    {1, "Pre/bullet_e1", BulletEnemy::kBomb, 0.4f, 400, 1, {0.5f, 0.7f}, {0.5f, 0.7f}, {0.5f, 0.7f}},
    {2, "Pre/bullet_e0", BulletEnemy::kTouch, 0.75f, 500, 2, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.8f}},
    {3, "Pre/bullet_e1", BulletEnemy::kBigBomb, 0.6f, 600, 1, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}},
};
constexpr float kStraightLifetime = 0.5f;
constexpr float kPairSpread = 0.2f;  // above and below the muzzle
constexpr int kRaider = 3;
constexpr int kHulk = 5;

constexpr int kHomingType = 11;
constexpr float kHomingLifetime = 3.0f;
constexpr int kRingType = 12;
constexpr float kRingLifetime = 1.0f;
constexpr float kRingPush = 200;
constexpr float kRingOffsets[] = {0, 60, 120, 180, 240, 300};

const StraightPattern* straightPattern(int type) {
  for (const StraightPattern& p : kStraightPatterns)
    if (p.type == type) return &p;
  return nullptr;
}

Muzzle muzzleOf(const StraightPattern& pattern, int kind) {
  if (kind == kRaider) return pattern.raider_muzzle;
  if (kind == kHulk) return pattern.hulk_muzzle;
  return pattern.muzzle;
}

BulletEnemy& launch(const char* template_path, host::Vec3 at, int bullet_index, float lifetime) {
  host::SceneObject& obj = *host::instantiateUnder(*Game::share()->sp_layer, template_path, at);
  BulletEnemy& bullet = obj.require<BulletEnemy>();
  bullet.bullet_index = bullet_index;
  bullet.delay_bullet = lifetime;
  return bullet;
}

void push(BulletEnemy& bullet, host::Vec3 force) { bullet.object().require<host::RigidBody>().addForce(force); }

}  // namespace

void Enemy::addBulletEnemy(int type) {
  host::Vec3 at = object().worldPosition();
  float f = is_right ? 1.0f : -1.0f;

  if (const StraightPattern* p = straightPattern(type)) {
    Muzzle m = muzzleOf(*p, enemy_index);
    for (int i = 0; i < p->shots; ++i) {
      float spread = p->shots == 1 ? 0 : (i == 0 ? -kPairSpread : kPairSpread);
      BulletEnemy& bullet = launch(p->template_path, {at.x + m.ahead * f, at.y + m.height + spread, at.z - 0.1f},
                                   p->bullet_index, kStraightLifetime);
      bullet.bullet_atk = enemy_atk;
      bullet.object().setLocalScale({-p->scale * f, p->scale, 1});
      push(bullet, {p->push * f, 0, 0});
    }
    return;
  }

  host::Vec3 centre(at.x, at.y + 0.5f, at.z - 0.1f);
  if (type == kHomingType) {
    BulletEnemy& bullet = launch("Pre/bullet_e1", centre, BulletEnemy::kHoming, kHomingLifetime);
    bullet.sp_enemy = host::ObjRef(&object());
    bullet.aimAtGunner();
  } else if (type == kRingType) {
    int r = host::random().rangeInt(0, 360);
    for (float offset : kRingOffsets) {
      float angle = static_cast<float>(r) + offset;
      BulletEnemy& bullet = launch("Pre/bullet_e2", centre, BulletEnemy::kRingShard, kRingLifetime);
      bullet.sp_enemy = host::ObjRef(&object());
      bullet.b_angle = angle;
      bullet.object().setLocalRotation(angle);
      push(bullet, host::directionOf(angle) * kRingPush);
    }
  }
}
