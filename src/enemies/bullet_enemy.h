// A bullet fired by an enemy: lives for a fixed time, then vanishes or bursts into a harmless
// explosion; the touch shot hits the gunner's hit box, the homing shot steers at the gunner.
#pragma once
#include "host/component.h"
#include "host/fields.h"
#include "host/object_handle.h"
#include "host/scene_object.h"

class BulletEnemy : public host::Component {
 public:
  // Behaviour codes kept in bullet_index.
  static constexpr int kTouch = 0;       // hits the gunner on touch
  static constexpr int kBomb = 1;        // explodes at the end of its flight, scale 1
  static constexpr int kBigBomb = 2;     // explodes likewise, scale 1.5
  static constexpr int kHoming = 11;     // re-aims at the gunner every tick
  static constexpr int kRingShard = 12;  // one of a ring of six

  float delay_bullet = 0;
  host::ObjRef sp_enemy;
  int bullet_index = 0;
  float b_angle = 0;
  int bullet_atk = 0;

  void onBegin() override;
  void fixedTick() override;
  void onAreaEnter(host::SceneObject& other) override;
  void describe(host::FieldVisitor& v) override;

  // Turns the bullet towards the gunner and pushes it that way once.
  void aimAtGunner();

 private:
  void endFlight();

  float counter = 0;
};
