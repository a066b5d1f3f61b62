// A hit on the enemy behind a hit box, pushed from the gunner's side: what bullets and
// damaging explosions do to every enemy hit box they meet.
#pragma once
#include "host/scene_object.h"

// Hits the enemy whose hit box is `hit_box` (tagged "enemy_hit_range") with atk_value; a box
// whose enemy is already gone is left alone.
void strikeEnemyBehind(host::SceneObject& hit_box, int atk_value, bool is_anqi);
