// The receiving side of every harm done to an enemy: hits, the flinch window, burning and
// the short dying phase that ends with the kill being counted.
#include <cassert>
#include <memory>

#include "core/game.h"
#include "core/sound.h"
#include "enemies/enemy.h"
#include "host/base/random.h"
#include "host/base/time.h"
#include "host/component_ref.h"
#include "host/math.h"
#include "host/object_handle.h"
#include "host/physics/rigid_body.h"
#include "host/scene_object.h"
#include "host/services.h"

namespace {
// At level 1 a roll below 30 is critical; at level 0 no roll is.
constexpr int kCriticalChance[] = {0, 30, 100};  // percent, by level_baoji
constexpr float kFlinchSeconds = 0.1f;
constexpr float kBurnSeconds = 1.0f;
constexpr float kDyingSeconds = 0.3f;
constexpr float kKnockBack = 150;

// Floating-number kinds shown for enemy damage.
constexpr int kNumNormal = 0, kNumCritical = 1, kNumInstantKill = 2, kNumBurn = 3;
}  // namespace

void Enemy::enemyBeAttack(float atk_angle, int atk_value, bool is_anqi) {
  // A hit during the flinch does nothing at all, so rapid hits within that window do not add up.
  if (in_dead || be_hiting) return;
  Game& game = *Game::share();
  host::Vec3 at = object().localPosition();

  bool killed = false;
  if (!is_boss && Game::level_second_kill >= 1) {
    int r = host::random().rangeInt(0, 100);
    // Explosions and bosses are excluded from the instant kill; otherwise level_second_kill is the
    // threshold the roll must stay below.
    if (r < Game::level_second_kill && !is_anqi) {
      game.addNum(0, at, kNumInstantKill);
      // Dying does not start here: the next running fixed tick sees the zero and calls startDying.
      enemy_hp = 0;
      killed = true;
    }
  }
  if (!killed) {
    assert(Game::level_baoji >= 0 && Game::level_baoji <= 2 && "level_baoji indexes the critical table");
    int c = host::random().rangeInt(0, 100);
    bool critical = !is_anqi && c < kCriticalChance[Game::level_baoji];
    // A critical hit with attack 30 takes 60.
    int damage = critical ? atk_value * 2 : atk_value;
    game.addNum(damage, at, critical ? kNumCritical : kNumNormal);
    enemy_hp -= static_cast<float>(damage);
  }

  game.addEfx2(&object(), "hit_efx", {0, 0.5f, -1}, 0);
  pauseTweens();
  // Bosses take the damage without flinch or knock-back, so they have no pause in which hits are
  // ignored.
  if (is_boss) return;

  be_hiting = true;
  hiting_time = 0;
  // May be refused during a strike; be_hiting is set regardless, and the timer clears it.
  enemyAct(kActFlinch);
  rigid_body->addForce(host::directionOf(atk_angle) * kKnockBack);
}

void Enemy::enemyInDu() {
  // Catching fire again must not restart the clock, or repeated ignition would keep postponing the
  // burn damage.
  if (in_fire) return;
  in_fire = true;
  efx_fire->setActive(true);
  fire_time = 0;
}

void Enemy::countDownFlinch() {
  hiting_time += host::Clock::kFixedStep;
  if (hiting_time > kFlinchSeconds) {
    hiting_time = 0;
    be_hiting = false;
  }
}

void Enemy::burn() {
  fire_time += host::Clock::kFixedStep;
  if (fire_time <= kBurnSeconds) return;
  fire_time = 0;
  // Half the gunner's current shot attack, rounded down: 25 gives 12. It is read at each burn, so
  // upgrades count at once.
  int damage = static_cast<int>(Game::share()->game_role_shoot_atk * 0.5f);
  Game::share()->addNum(damage, object().localPosition(), kNumBurn);
  enemy_hp -= static_cast<float>(damage);
}

// Setting in_dead makes enemyBeAttack ignore further hits and sends later ticks to countDownDying.
void Enemy::startDying() {
  enemy_hp = 0;
  in_dead = true;
  dead_time = 0;
  pauseTweens();
}

void Enemy::countDownDying() {
  dead_time += host::Clock::kFixedStep;
  if (dead_time <= kDyingSeconds) return;
  dead_time = 0;
  Game& game = *Game::share();
  host::Vec3 at = object().localPosition();
  game.addEfx("efx_dead", {at.x, at.y + 0.5f, at.z - 0.1f}, 0);
  // The kill counts only now, after the dying phase, and once, since the object is destroyed
  // below.
  game.game_kill_num += 1;
  game.refrushEnemyNum();
  playSound(game.as_dead);
  object().destroy();
}
