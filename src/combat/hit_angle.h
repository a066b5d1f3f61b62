// The direction in which a hit pushes an enemy: from the gunner towards the enemy, as an
// angle from the up direction, negative when the enemy stands to the gunner's right.
#pragma once
#include "core/game.h"
#include "host/math.h"
#include "host/scene_object.h"

// From positions relative to their parents; an enemy straight above or below gets +A.
inline float hitAngle(host::Vec3 gunner, host::Vec3 enemy) {
  float a = host::angleFromUp(enemy.x - gunner.x, enemy.y - gunner.y);
  return enemy.x > gunner.x ? -a : a;
}

// The hit angle of the battle's gunner against an enemy's root object.
inline float gunnerHitAngle(const host::SceneObject& enemy_root) {
  return hitAngle(Game::share()->sp_role->localPosition(), enemy_root.localPosition());
}
