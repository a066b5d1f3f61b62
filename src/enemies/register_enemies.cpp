#include "core/game.h"
#include "core/register_game.h"
#include "enemies/bullet_enemy.h"
#include "enemies/enemy.h"
#include "enemies/enemy_sensors.h"
#include "host/bindings.h"
#include "host/component_registry.h"
#include "host/content_check.h"

void registerEnemies() {
  // The six kinds, the two bosses and the enemies' three shots, made by path.
  auto& needs = host::ContentNeeds::instance();
  needs.templateFamily("Pre/enemy", 6);
  needs.templateFamily("Pre/boss", 2);
  needs.templateFamily("Pre/bullet_e", 3);

  auto& components = host::ComponentRegistry::instance();
  components.add<Enemy>("Enemy", true);
  components.add<EnemyAtkWide>("EnemyAtkWide", true);
  components.add<EnemyBody>("EnemyBody", true);
  components.add<EnemySeeWide>("EnemySeeWide", true);
  components.add<EnemyHitRange>("EnemyHitRange", true);
  components.add<BulletEnemy>("BulletEnemy", true);

  auto& ops = host::Operations::instance();
  ops.add<Game>("gameAddEnemy", &Game::gameAddEnemy);
  ops.add<Game>("addEnemy", &Game::addEnemy, {{0, "index", "Pre/enemy"}});
  ops.add<Game>("addBoss", &Game::addBoss, {{0, "index", "Pre/boss"}});
  // `call addBulletEnemy N TYPE`: the N-th enemy in the scene fires pattern TYPE.
  ops.addPicked<Enemy>("addBulletEnemy", "enemy", &Enemy::addBulletEnemy);
}
