// Everything the gunner fires: pushed once at creation, then left to fly until its lifetime
// runs out; it strikes every enemy hit box it enters, and without piercing stops at the first.
#pragma once
#include "host/component.h"
#include "host/fields.h"

class Bullet : public host::Component {
 public:
  // Kinds kept in bullet_type.
  static constexpr int kStraight = 0;  // the gunner's attack, horizontal
  static constexpr int kAimed = 1;     // an aimed shot, its picture turned along the flight
  static constexpr int kSpinning = 2;  // a shot whose picture "sp_bullet" spins

  float delay_bullet = 0;
  int bullet_type = 0;

  void onBegin() override;
  void fixedTick() override;
  void onAreaEnter(host::SceneObject& other) override;
  void describe(host::FieldVisitor& v) override;

 private:
  void spinPicture();

  float counter = 0;
  float bullet_angle = 0;
};
