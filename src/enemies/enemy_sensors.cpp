/*
 * Turns area contacts into state on the enemy: touching the wall starts a strike, and touching the
 * gunner deals damage or sets the chase flag. The sensors keep nothing but their link to the
 * enemy, so they cooperate only through flags on Enemy.
 */
#include "enemies/enemy_sensors.h"

#include <string>
#include <vector>

#include "combat/role.h"
#include "core/game.h"
#include "enemies/enemy.h"
#include "host/math.h"
#include "host/scene_object.h"

Enemy& EnemySensor::enemy() const { return *sp_enemy->getComponent<Enemy>(); }

void EnemyAtkWide::onAreaStay(host::SceneObject& other) {
  if (other.tag() != "wall") return;
  Enemy& enemy = this->enemy();
  enemy.can_atk = true;
  enemy.in_watch_wide = false;
  enemy.enemyAct(Enemy::kActStrike);
  enemy.atk_wall_x = other.worldPosition().x;
}

void EnemyAtkWide::onAreaExit(host::SceneObject& /*other*/) { enemy().can_atk = false; }

void EnemyBody::onAreaStay(host::SceneObject& other) {
  if (other.tag() != "role") return;
  Enemy& enemy = this->enemy();
  // Stay calls can repeat during one overlap, so is_atk_role blocks further hits for as long as it
  // stays set.
  if (!enemy.atk_ing || enemy.is_atk_role) return;
  enemy.is_atk_role = true;
  Game::share()->sp_role->require<Role>().beAttack(enemy.enemy_atk);
}

void EnemySeeWide::onAreaStay(host::SceneObject& other) {
  if (other.tag() != "role") return;
  Enemy& enemy = this->enemy();
  if (!enemy.atk_ing) enemy.in_watch_wide = true;
}

void EnemySeeWide::onAreaExit(host::SceneObject& other) {
  if (other.tag() == "role") enemy().in_watch_wide = false;
}

Enemy* EnemyHitRange::enemy() const {
  host::SceneObject* root = father_obj.get();
  return root ? root->getComponent<Enemy>() : nullptr;
}
