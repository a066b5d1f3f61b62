/*
 * Raises the flag on every stay report, so firing repeats while enemies remain.
 */
#include "combat/role_shoot_range.h"

#include <string>

#include "core/game.h"
#include "host/scene_object.h"

void RoleShootRange::onAreaStay(host::SceneObject& other) {
  if (other.tag() == "enemy_hit_range") Game::role_can_shoot = true;
}
