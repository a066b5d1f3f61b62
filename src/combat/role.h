// The gunner: walks with the joystick, turns to the stick's side and fires on its own
// whenever the stick is let go and an enemy has been inside its shooting range.
#pragma once
#include <string>

#include "host/anim/skeleton_player.h"
#include "host/component.h"
#include "host/component_ref.h"
#include "host/fields.h"
#include "host/input/joystick.h"
#include "host/object_handle.h"
#include "host/physics/rigid_body.h"
#include "host/scene_object.h"

class Role : public host::Component {
 public:
  // Animation states kept in act_index.
  static constexpr int kActWalk = 0;
  static constexpr int kActAttack = 1;
  static constexpr int kActIdle = 10;

  host::Ref<host::Joystick> joysk;
  host::Ref<host::SkeletonPlayer> sp_efx;
  host::Ref<host::RigidBody> rigid_body;
  host::ObjRef role_body;
  host::ObjRef shoot_range;
  host::Ref<host::SkeletonPlayer> efx_add_hp;
  host::ObjRef efx_wudi;

  int act_index = 0;
  bool atk_ing = false;
  bool be_hiting = false;
  float hiting_time = 0;
  bool in_dead = false;
  float dead_time = 0;

  void onBegin() override;
  void fixedTick() override;
  void onBodyContact(host::SceneObject& other) override;
  void describe(host::FieldVisitor& v) override;

  // Back to idle with the action flags cleared (the start of every night).
  void initRole();
  // Starts one attack: plays "gj" and fires the current weapon to the facing side.
  void dealATK();
  // turnLeft(true) faces right (the art is flipped), turnLeft(false) faces left.
  void turnLeft(bool is_left);
  void OnAnimationEvent(const std::string& type, const std::string& name);
  // Enemy hits reach the gunner here; the gunner has no hit points, the wall takes the blows.
  void beAttack(int t_atk);

  bool facesLeft() const { return role_is_left; }

 private:
  void playLoop(const char* name, int act);

  bool role_is_left = false;
};
