// The gunner's shots: the attack to the facing side (single or double shot), a shot in any
// direction, and the thrown-weapon volley that aims one shot at each enemy.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "combat/bullet.h"
#include "core/game.h"
#include "core/sound.h"
#include "host/math.h"
#include "host/object_handle.h"
#include "host/physics/rigid_body.h"
#include "host/scene_object.h"
#include "host/services.h"

namespace {
constexpr float kSidePush = 1200;
constexpr float kAnyDirectionPush = 800;
constexpr float kSingleShotLife = 0.5f;
constexpr float kDoubleShotLife = 0.2f;
constexpr float kAnyDirectionLife = 0.7f;

// Creates one bullet in the depth layer and gives it its single push.
host::SceneObject& fireBullet(const char* template_path, host::Vec3 pos, float rotation, float lifetime, int type,
                              host::Vec3 push) {
  host::SceneObject& obj = *host::instantiateUnder(*Game::share()->sp_layer, template_path, pos, rotation);
  Bullet& bullet = obj.require<Bullet>();
  bullet.delay_bullet = lifetime;
  bullet.bullet_type = type;
  obj.require<host::RigidBody>().addForce(push);
  return obj;
}

// Every active object under the layer, the layer included, depth first in child order.
void forEachActiveBelow(host::SceneObject& layer, const std::function<void(host::SceneObject&)>& fn) {
  if (!layer.active() || layer.destroyed()) return;
  fn(layer);
  for (int i = 0; i < layer.childCount(); ++i) forEachActiveBelow(*layer.child(i), fn);
}
}  // namespace

void Game::addBullet(int type, bool is_left) {
  playSound(as_shoot);

  host::Vec3 at = sp_role->worldPosition();
  float side = is_left ? -0.5f : 0.5f;
  host::Vec3 push(is_left ? -kSidePush : kSidePush, 0, 0);
  host::Vec3 look = is_left ? host::Vec3(1, 1, 1) : host::Vec3(-1, 1, 1);

  auto shoot = [&](float height, float lifetime) {
    fireBullet("Pre/bullet0", {at.x + side, at.y + height, at.z - 0.1f}, 0, lifetime, Bullet::kStraight, push)
        .setLocalScale(look);
  };
  if (type == 0) {
    shoot(0.34f, kSingleShotLife);
  } else if (type == 1) {
    shoot(0.2f - 0.2f, kDoubleShotLife);
    shoot(0.2f + 0.2f, kDoubleShotLife);
  }
}

void Game::addBullet_ex(int type, float t_angle) {
  host::Vec3 at = sp_role->worldPosition();
  host::Vec3 from(at.x, at.y + 0.5f, at.z - 0.1f);
  host::Vec3 push = host::directionOf(t_angle) * kAnyDirectionPush;
  if (type == 0)
    fireBullet("Pre/bullet1", from, t_angle, kAnyDirectionLife, Bullet::kAimed, push);
  else if (type == 1)
    fireBullet("Pre/bullet2", from, 0, kAnyDirectionLife, Bullet::kSpinning, push);
}

void Game::dealShootAnqi() {
  std::vector<host::SceneObject*> enemies;
  forEachActiveBelow(*sp_layer, [&](host::SceneObject& obj) {
    if (obj.tag() == "enemy") enemies.push_back(&obj);
  });
  // A positive role_anqi_num limits the volley to the first enemies; otherwise all get one.
  if (role_anqi_num >= 1 && enemies.size() > static_cast<size_t>(role_anqi_num)) enemies.resize(role_anqi_num);

  host::Vec3 gunner = sp_role->worldPosition();
  for (host::SceneObject* obj : enemies) {
    host::Vec3 enemy = obj->worldPosition();
    float a = host::angleFromUp(enemy.x - gunner.x, enemy.y - gunner.y);
    addBullet_ex(0, enemy.x < gunner.x ? a : -a);
  }
}
