#include "combat/sp_layer.h"

#include <string>

#include "core/game.h"
#include "host/math.h"
#include "host/scene_object.h"

void SpLayer::fixedTick() {
  if (Game::in_dead_state) {
    if (Game::in_dead_index != 0) return;
    Game::in_dead_index = 1;
    sweepEnemies();
    return;
  }

  int enemies = 0;
  for (int i = 0; i < father_layer->childCount(); ++i) {
    host::SceneObject& obj = *father_layer->child(i);
    if (obj.destroyed()) continue;  // already removed this tick, gone at its end
    bool is_enemy = obj.tag() == "enemy";
    if (is_enemy || obj.tag() == "role") {
      host::Vec3 at = obj.worldPosition();
      obj.setWorldPosition({at.x, at.y, at.y - 5});
    }
    if (is_enemy) ++enemies;
  }
  Game::game_enemy_num = enemies;
}

// The defeat clears the battlefield once; these removals are not kills.
void SpLayer::sweepEnemies() {
  for (int i = 0; i < father_layer->childCount(); ++i) {
    host::SceneObject& obj = *father_layer->child(i);
    if (obj.tag() == "enemy") obj.destroy();
  }
}
