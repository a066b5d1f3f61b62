/*
 * Ages a shot each fixed tick until delay_bullet is reached, and turns contact with an enemy hit
 * box into a spark and a strike. The damage is read from Game at impact, not at firing.
 */
#include "combat/bullet.h"

#include <string>
#include <vector>

#include "combat/strike.h"
#include "core/game.h"
#include "host/base/time.h"
#include "host/scene_object.h"

namespace {
constexpr float kSpinPerTick = 30;  // degrees
}

void Bullet::describe(host::FieldVisitor& v) {
  v.field("counter", counter);
  v.field("delay_bullet", delay_bullet);
  v.field("bullet_type", bullet_type);
  v.field("bullet_angle", bullet_angle);
}

void Bullet::onBegin() {
  counter = 0;
  bullet_angle = 0;
}

void Bullet::fixedTick() {
  if (bullet_type == kSpinning) spinPicture();
  counter += host::Clock::kFixedStep;
  if (counter >= delay_bullet) {
    counter = 0;
    object().destroy();
  }
}

void Bullet::spinPicture() {
  bullet_angle += kSpinPerTick;
  // Twelve ticks make a turn: 330 + 30 reaches 360 and becomes 0.
  if (bullet_angle >= 360) bullet_angle = 0;
  object().part("sp_bullet").setWorldRotation(bullet_angle);
}

void Bullet::onAreaEnter(host::SceneObject& other) {
  if (other.tag() != "enemy_hit_range") return;
  Game& game = *Game::share();
  game.addEfx("hit_efx", object().worldPosition(), 0);

  strikeEnemyBehind(other, game.game_role_shoot_atk, false);

  if (Game::game_weapon_open[0] == 0) object().destroy();
}
