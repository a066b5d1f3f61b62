// The enemy's four trigger areas: striking reach (the wall), body (the gunner during a
// strike), sight (the gunner) and the passive hit box that the gunner's weapons look for.
#pragma once
#include "host/component.h"
#include "host/fields.h"
#include "host/object_handle.h"

class Enemy;

// A sensor that steers its enemy: it keeps the back reference to the enemy's root.
class EnemySensor : public host::Component {
 public:
  host::ObjRef sp_enemy;

  void describe(host::FieldVisitor& v) override { v.binding("sp_enemy", sp_enemy); }

 protected:
  Enemy& enemy() const;
};

// Touching the wall: the enemy may strike it, and remembers where it stands.
class EnemyAtkWide : public EnemySensor {
 public:
  void onAreaStay(host::SceneObject& other) override;
  void onAreaExit(host::SceneObject& other) override;
};

// The enemy's body: hits the gunner once per strike while the strike plays.
class EnemyBody : public EnemySensor {
 public:
  void onAreaStay(host::SceneObject& other) override;
};

// Sight: while the gunner is inside, the enemy chases it.
class EnemySeeWide : public EnemySensor {
 public:
  void onAreaStay(host::SceneObject& other) override;
  void onAreaExit(host::SceneObject& other) override;
};

// The hit box (tagged "enemy_hit_range"): leads bullets, mines and explosions to the enemy.
class EnemyHitRange : public host::Component {
 public:
  host::ObjRef father_obj;

  // The enemy this hit box belongs to; null once it is gone.
  Enemy* enemy() const;
  void describe(host::FieldVisitor& v) override { v.binding("father_obj", father_obj); }
};
