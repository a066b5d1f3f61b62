/*
 * Turns a touched hit box into a hit on its owning enemy, with the push angle taken from the
 * gunner.
 */
#include "combat/strike.h"

#include "combat/hit_angle.h"
#include "enemies/enemy.h"
#include "enemies/enemy_sensors.h"

void strikeEnemyBehind(host::SceneObject& hit_box, int atk_value, bool is_anqi) {
  Enemy* enemy = hit_box.require<EnemyHitRange>().enemy();
  if (!enemy) return;
  enemy->enemyBeAttack(gunnerHitAngle(enemy->object()), atk_value, is_anqi);
}
