/*
 * Sets an enemy's strength for the day and then decides on every fixed tick whether it is frozen,
 * dying, flinching, chasing or idle. is_boss must be set before onCreate, which picks the scale,
 * and enemy_index before initEnemy, which picks the values. Actions go through enemyAct, and the
 * end of a one-shot animation comes back through OnAnimationEvent to release the flag that action
 * holds. The damage code shares in_dead, be_hiting and in_fire with the tick.
 */
#include "enemies/enemy.h"

#include "combat/sp_wall.h"
#include "core/game.h"
#include "host/base/random.h"
#include "host/base/time.h"
#include "host/math.h"
#include "host/scene_object.h"
#include "host/services.h"
#include "host/tween/tweens.h"

namespace {

// Values of the six enemy kinds on day d: walking force range, hit points a*d+b, attack a*d+b.
struct KindValues {
  float speed_min, speed_max;
  int hp_per_day, hp_base;
  int atk_per_day, atk_base;
};
// The position in this table is the enemy_index, so reordering rows changes existing enemies.
constexpr KindValues kKinds[] = {
    {4, 6, 10, 10, 5, 5},  {5, 7, 10, 10, 10, 50}, {8, 9, 10, 40, 5, 5},
    {4, 6, 10, 40, 10, 50}, {4, 5, 10, 40, 8, 50},  {7, 9, 12, 10, 7, 5},
};
constexpr int kKindCount = sizeof(kKinds) / sizeof(kKinds[0]);

// Guards every use of enemy_index as a table position; an index outside the table gets no kind
// values.
bool isKnownKind(int index) { return index >= 0 && index < kKindCount; }

}  // namespace

void Enemy::describe(host::FieldVisitor& v) {
  v.binding("sp_efx", sp_efx);
  v.binding("rigid_body", rigid_body);
  v.binding("efx_fire", efx_fire);
  v.field("enemy_index", enemy_index);
  v.field("act_index", act_index);
  v.field("sp_angle", sp_angle);
  v.field("in_dead", in_dead);
  v.field("dead_time", dead_time);
  v.field("can_atk", can_atk);
  v.field("atk_ing", atk_ing);
  v.field("is_atk_role", is_atk_role);
  v.field("in_watch_wide", in_watch_wide);
  v.field("atk_delay", atk_delay);
  v.field("be_hiting", be_hiting);
  v.field("hiting_time", hiting_time);
  v.field("skilling", skilling);
  v.field("is_right", is_right);
  v.field("is_boss", is_boss);
  v.field("in_fire", in_fire);
  v.field("fire_time", fire_time);
  v.field("counter_bullet", counter_bullet);
  v.field("be_skill_flag", be_skill_flag);
  v.field("atk_wall_x", atk_wall_x);
  v.field("move_speed", move_speed);
  v.field("enemy_hp", enemy_hp);
  v.field("enemy_max_hp", enemy_max_hp);
  v.field("enemy_level", enemy_level);
  v.field("enemy_atk", enemy_atk);
  v.field("enemy_scale", enemy_scale);
}

void Enemy::onCreate() {
  be_skill_flag = {0, 0};
  enemy_scale = is_boss ? 0.4f : 0.35f;
  efx_fire->setActive(false);
  in_fire = false;
  fire_time = 0;
}

// The art faces left at a positive x scale; facing right mirrors it, sensors and all.
void Enemy::face(bool right) {
  float s = enemy_scale;
  object().setLocalScale(right ? host::Vec3(-s, s, 1) : host::Vec3(s, s, 1));
  is_right = right;
}

void Enemy::initEnemy(bool is_left) {
  face(!is_left);

  int d = Game::game_day_num;
  // The boss values come first and a known kind then overwrites them, so a boss keeps these only
  // when its enemy_index lies outside the table. On day 3 they are 800 hit points and 80 attack.
  if (is_boss) {
    move_speed = host::random().range(3, 5);
    enemy_hp = enemy_max_hp = static_cast<float>(100 * d + 500);
    enemy_atk = 10 * d + 50;
  }
  if (isKnownKind(enemy_index)) applyKindValues(d);
}

// Expects an index already checked by isKnownKind. Kind 0 on day 3 gets 10 × 3 + 10 = 40 hit
// points and 5 × 3 + 5 = 20 attack.
void Enemy::applyKindValues(int day) {
  const KindValues& k = kKinds[enemy_index];
  move_speed = host::random().range(k.speed_min, k.speed_max);
  enemy_hp = enemy_max_hp = static_cast<float>(k.hp_per_day * day + k.hp_base);
  enemy_atk = k.atk_per_day * day + k.atk_base;
}

void Enemy::onBegin() {
  skilling = is_right = in_dead = is_atk_role = in_watch_wide = can_atk = atk_ing = false;
  // No action has code -1, so the idle request below is not dropped as a repeat and its animation
  // really starts.
  act_index = -1;
  atk_delay = 0.5f;
  enemyAct(kActIdle);
  counter_bullet = 0;
}

void Enemy::fixedTick() {
  // Both flags freeze the whole tick: the strike cooldown, burning, flinching and dying resume
  // where they stopped.
  if (Game::in_relive_state || Game::in_dead_state) {
    pauseTweens();
    return;
  }
  // Comes before the hit point test; otherwise startDying would reset dead_time on every tick and
  // the enemy would never be removed.
  if (in_dead) {
    countDownDying();
    return;
  }
  if (enemy_hp <= 0) startDying();
  // Returning here also holds back the chase, the strike cooldown and the burn clock while the
  // flinch lasts.
  if (be_hiting) {
    countDownFlinch();
    return;
  }
  if (!in_dead) {
    coolDownStrike();
    if (in_watch_wide) {
      chaseGunner();
    } else {
      enemyAct(kActIdle);
      pauseTweens();
    }
  }
  if (in_fire) burn();
}

// The cooldown between strikes only runs while the enemy stands at the wall.
void Enemy::coolDownStrike() {
  if (!can_atk || atk_delay <= 0) return;
  atk_delay -= host::Clock::kFixedStep;
  if (atk_delay <= 0) atk_delay = 0;
}

void Enemy::chaseGunner() {
  float gunner_x = Game::share()->sp_role->worldPosition().x;
  float own_x = object().worldPosition().x;
  sp_angle = gunner_x > own_x ? -90.0f : 90.0f;
  face(!(gunner_x < own_x));
  // Pushes again on each tick, so move_speed is a force and the actual pace also depends on the
  // rigid body.
  if (is_boss || isKnownKind(enemy_index)) rigid_body->addForce(host::directionOf(sp_angle) * move_speed);
  // An enemy at the wall or using its skill keeps its current animation although it is still being
  // pushed.
  if (!can_atk && !skilling) enemyAct(kActWalk);
}

void Enemy::enemyAct(int index) {
  // Holds until the strike animation reports its end, so a flinch or walk requested meanwhile is
  // dropped, not queued.
  if (atk_ing) return;
  switch (index) {
    case kActStrike: {
      if (atk_delay > 0) return;
      playOnce("gj", kActStrike);
      atk_ing = true;
      is_atk_role = false;
      pauseTweens();
      // The cooldown starts with the strike, not after its animation, so strikes are at least one
      // second of wall time apart.
      atk_delay = 1.0f;
      Game& game = *Game::share();
      // The wall loses the hit points as the animation starts.
      game.addBaseHp(-enemy_atk);
      game.addEfx("hit_efx", {atk_wall_x, object().localPosition().y, 0}, 0);
      joltWallNear(atk_wall_x);
      return;
    }
    case kActIdle:
    case kActWalk:
      // Restarting a looping animation on every tick would hold it at its first frame, so a
      // repeated request is ignored.
      if (act_index == index) return;
      sp_efx->play(index == kActIdle ? "dj" : "xz", -1);
      act_index = index;
      return;
    case kActFlinch:
    case kActSkill:
      if (act_index == index) return;
      playOnce(index == kActFlinch ? "aid" : "shf", index);
      return;
    default:
      return;
  }
}

// Plays an animation a single time and passes its completion to OnAnimationEvent, which recognises
// it by name.
void Enemy::playOnce(const char* name, int act) {
  act_index = act;
  sp_efx->play(name, 1);
  sp_efx->addCompleteListener(this, [this](const std::string& type, const std::string& done) {
    OnAnimationEvent(type, done);
  });
}

void Enemy::OnAnimationEvent(const std::string& /*type*/, const std::string& name) {
  if (name == "gj") {
    // Must be cleared before the idle request, because enemyAct refuses everything while atk_ing
    // is set.
    atk_ing = false;
    enemyAct(kActIdle);
  } else if (name == "aid") {
    enemyAct(kActIdle);
    // The flinch also ends by its own timer in countDownFlinch, whichever comes first.
    be_hiting = false;
  } else if (name == "shf") {
    enemyAct(kActIdle);
    skilling = false;
  }
}

void Enemy::pauseTweens() { host::tweens().pause(object()); }
