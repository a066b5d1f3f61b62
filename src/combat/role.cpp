/*
 * Drives the gunner from fixedTick: a dragged stick moves and turns it, a released one lets it
 * idle and shoot. An attack sets atk_ing, which blocks walking and further shots until the "gj"
 * animation reports its end to OnAnimationEvent. RoleShootRange raises the shared flag
 * Game::role_can_shoot, and this class consumes it.
 */
#include "combat/role.h"

#include <vector>

#include "core/game.h"
#include "host/math.h"
#include "host/scene_object.h"

void Role::describe(host::FieldVisitor& v) {
  v.binding("joysk", joysk);
  v.binding("sp_efx", sp_efx);
  v.binding("rigid_body", rigid_body);
  v.binding("role_body", role_body);
  v.binding("shoot_range", shoot_range);
  v.binding("efx_add_hp", efx_add_hp);
  v.binding("efx_wudi", efx_wudi);
  v.field("act_index", act_index);
  v.field("atk_ing", atk_ing);
  v.field("be_hiting", be_hiting);
  v.field("hiting_time", hiting_time);
  v.field("in_dead", in_dead);
  v.field("dead_time", dead_time);
  v.field("role_is_left", role_is_left);
}

void Role::onBegin() {
  act_index = kActIdle;
  sp_efx->play("dj", -1);
  atk_ing = false;
  be_hiting = false;
  in_dead = false;
  dead_time = 0;
  efx_wudi->setActive(false);
  efx_add_hp.object()->setActive(false);
}

void Role::initRole() {
  in_dead = false;
  atk_ing = false;
  be_hiting = false;
  sp_efx->play("dj", -1);
  act_index = kActIdle;
}

void Role::fixedTick() {
  if (Game::in_relive_state || Game::in_dead_state || atk_ing) return;

  if (joysk->dragged()) {
    host::Vec3 at = object().worldPosition();
    object().setWorldPosition({at.x + joysk->horizontalSpeedValue(), at.y + joysk->verticalSpeedValue(), at.z});
    // A purely vertical drag has horizontal 0 and so faces right.
    turnLeft(joysk->horizontal() >= 0);
    // Restarting the loop only on a change of act_index keeps the animation from jumping back to
    // its first frame each tick.
    if (act_index != kActWalk) playLoop("xz", kActWalk);
    return;
  }

  if (act_index != kActIdle) playLoop("dj", kActIdle);
  if (Game::role_can_shoot) {
    // Cleared before the attack, so the next shot needs a fresh report from the range; one raised
    // during walking or an attack is kept until the gunner can fire.
    Game::role_can_shoot = false;
    dealATK();
  }
}

void Role::dealATK() {
  if (in_dead || atk_ing) return;
  act_index = kActAttack;
  sp_efx->play("gj", 1);
  sp_efx->addCompleteListener(this, [this](const std::string& type, const std::string& name) {
    OnAnimationEvent(type, name);
  });
  atk_ing = true;
  // Type 1, the double shot, needs game_weapon_open[1] to be 1; otherwise a single shot is fired.
  Game::share()->addBullet(Game::game_weapon_open[1] == 1 ? 1 : 0, role_is_left);
}

void Role::OnAnimationEvent(const std::string& /*type*/, const std::string& name) {
  if (name == "gj") {
    if (act_index != kActIdle) playLoop("dj", kActIdle);
    // Releases the lock set by dealATK; without it fixedTick would return early until onBegin or
    // initRole.
    atk_ing = false;
  }
  if (name == "add_hp") efx_add_hp.object()->setActive(false);
}

void Role::turnLeft(bool is_left) {
  sp_efx->setFlipX(is_left);
  role_is_left = !is_left;
  shoot_range->setLocalScale(is_left ? host::Vec3(-1, 1, 1) : host::Vec3(1, 1, 1));
}

void Role::beAttack(int /*t_atk*/) {}

void Role::onBodyContact(host::SceneObject& other) {
  if (other.tag() == "room") Game::share()->openRoom();
}

void Role::playLoop(const char* name, int act) {
  sp_efx->play(name, -1);
  act_index = act;
}
