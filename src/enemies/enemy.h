// One enemy on the battlefield: walks towards the gunner while it sees it, strikes the wall
// at a fixed rhythm, flinches, burns and dies. Its trigger areas set the flags it acts on.
#pragma once
#include <string>
#include <vector>

#include "host/anim/skeleton_player.h"
#include "host/component.h"
#include "host/component_ref.h"
#include "host/fields.h"
#include "host/object_handle.h"
#include "host/physics/rigid_body.h"

class Enemy : public host::Component {
 public:
  // Action codes kept in act_index and requested through enemyAct.
  static constexpr int kActStrike = 1;
  static constexpr int kActIdle = 10;
  static constexpr int kActWalk = 11;
  static constexpr int kActFlinch = 20;
  static constexpr int kActSkill = 30;

  host::Ref<host::SkeletonPlayer> sp_efx;
  host::Ref<host::RigidBody> rigid_body;
  host::ObjRef efx_fire;
  int enemy_index = 0;
  int act_index = -1;
  float sp_angle = 0;
  bool in_dead = false;
  float dead_time = 0;
  bool can_atk = false;
  bool atk_ing = false;
  bool is_atk_role = false;
  bool in_watch_wide = false;
  float atk_delay = 0;
  bool be_hiting = false;
  float hiting_time = 0;
  bool skilling = false;
  bool is_right = false;
  bool is_boss = false;
  bool in_fire = false;
  float fire_time = 0;
  float counter_bullet = 0;
  std::vector<int> be_skill_flag;
  float atk_wall_x = 0;
  float move_speed = 0;
  float enemy_hp = 0;
  float enemy_max_hp = 0;
  int enemy_level = 0;
  int enemy_atk = 0;
  float enemy_scale = 0.35f;

  void onCreate() override;
  void onBegin() override;
  void fixedTick() override;
  void describe(host::FieldVisitor& v) override;

  // Facing, speed, hit points and attack from the kind, the boss flag and the day number.
  void initEnemy(bool is_left);
  // Requests an action (see the codes above); nothing interrupts a strike at the wall.
  void enemyAct(int index);
  void OnAnimationEvent(const std::string& type, const std::string& name);

  // A hit from a bullet (is_anqi false) or an explosion (is_anqi true), pushing along atk_angle.
  void enemyBeAttack(float atk_angle, int atk_value, bool is_anqi);
  // Sets the enemy on fire; it then loses hit points every second until it dies.
  void enemyInDu();
  // Fires bullet pattern `type` from where the enemy stands (enemy_firing.cpp): 0 one touch
  // shot, 1 a bomb, 2 two touch shots, 3 a big bomb, 11 a homing shot, 12 a ring of six;
  // any other type fires nothing. Nothing in the game's rules calls it yet.
  void addBulletEnemy(int type);

 private:
  void face(bool right);
  void applyKindValues(int day);
  void coolDownStrike();
  void chaseGunner();
  void playOnce(const char* name, int act);
  void pauseTweens();

  // Damage steps of the fixed tick (enemy_damage.cpp).
  void startDying();
  void countDownDying();
  void countDownFlinch();
  void burn();
};
