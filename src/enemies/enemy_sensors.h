// The enemy's four trigger areas: striking reach (the wall), body (the gunner during a
// strike), sight (the gunner) and the passive hit box that the gunner's weapons look for.
#pragma once
#include "host/component.h"
#include "host/object_handle.h"

class Enemy;

// Touching the wall: the enemy may strike it, and remembers where it stands.
class EnemyAtkWide : public host::Component {
 public:
  host::ObjRef sp_enemy;

  void onAreaStay(host::SceneObject& other) override;
  void onAreaExit(host::SceneObject& other) override;
  void describe(host::FieldVisitor& v) override { v.binding("sp_enemy", sp_enemy); }
};

// The enemy's body: hits the gunner once per strike while the strike plays.
class EnemyBody : public host::Component {
 public:
  host::ObjRef sp_enemy;

  void onAreaStay(host::SceneObject& other) override;
  void describe(host::FieldVisitor& v) override { v.binding("sp_enemy", sp_enemy); }
};

// Sight: while the gunner is inside, the enemy chases it.
class EnemySeeWide : public host::Component {
 public:
  host::ObjRef sp_enemy;

  void onAreaStay(host::SceneObject& other) override;
  void onAreaExit(host::SceneObject& other) override;
  void describe(host::FieldVisitor& v) override { v.binding("sp_enemy", sp_enemy); }
};

// The hit box (tagged "enemy_hit_range"): leads bullets, mines and explosions to the enemy.
class EnemyHitRange : public host::Component {
 public:
  host::ObjRef father_obj;

  // The enemy this hit box belongs to; null once it is gone.
  Enemy* enemy() const;
  void describe(host::FieldVisitor& v) override { v.binding("father_obj", father_obj); }
};
