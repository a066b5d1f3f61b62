/*
 * Runs an enemy bullet from its first fixed tick to its removal. The code that creates it sets
 * bullet_index and delay_bullet, and those two decide how it steers, how long it lives and how it
 * ends. It leaves either through endFlight when its time is up or through a touch on the gunner's
 * hit box.
 */
#include "enemies/bullet_enemy.h"

#include <string>

#include "combat/role.h"
#include "core/game.h"
#include "host/base/time.h"
#include "host/math.h"
#include "host/physics/rigid_body.h"

namespace {
constexpr float kHomingPush = 5;
}  // namespace

void BulletEnemy::describe(host::FieldVisitor& v) {
  v.field("counter", counter);
  v.field("delay_bullet", delay_bullet);
  v.binding("sp_enemy", sp_enemy);
  v.field("bullet_index", bullet_index);
  v.field("b_angle", b_angle);
  v.field("bullet_atk", bullet_atk);
}

void BulletEnemy::onBegin() { counter = 0; }

void BulletEnemy::fixedTick() {
  if (bullet_index == kHoming) aimAtGunner();
  counter += host::Clock::kFixedStep;
  // With delay_bullet left at 0 the bullet ends on its first tick, so it has to be set at launch.
  if (counter < delay_bullet) return;
  counter = 0;
  endFlight();
}

void BulletEnemy::endFlight() {
  Game& game = *Game::share();
  // The burst appears where the bullet is now, so it must be added before the object is destroyed.
  if (bullet_index == kBomb) game.addBmob(object().worldPosition(), 1.0f, bullet_atk);
  if (bullet_index == kBigBomb) game.addBmob(object().worldPosition(), 1.5f, bullet_atk);
  object().destroy();
}

void BulletEnemy::aimAtGunner() {
  host::Vec3 gunner = Game::share()->sp_role->worldPosition();
  host::Vec3 at = object().worldPosition();
  float a = host::angleFromUp(gunner.x - at.x, gunner.y - at.y);
  // Angles to the right are negative here, the same convention as the -90 an enemy uses when it
  // walks right.
  if (gunner.x > at.x) a = -a;
  b_angle = a;
  object().setLocalRotation(a);
  // The force adds to the motion the bullet already has, so a homing shot curves towards the
  // gunner instead of turning at once.
  object().require<host::RigidBody>().addForce(host::directionOf(a) * kHomingPush);
}

// Only the touch shot hurts; every other bullet passes through everything.
void BulletEnemy::onAreaEnter(host::SceneObject& other) {
  if (bullet_index != kTouch || other.tag() != "role_hit") return;
  Game::share()->sp_role->require<Role>().beAttack(bullet_atk);
  object().destroy();
}
