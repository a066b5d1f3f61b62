// The pilots' air strike: one per pilot and night from the skill button; the aircraft crosses
// the screen, then 15 blasts of 1000 fall outside the wall. Also the ring of spinning shots.
#include <string>

#include "combat/drop_point.h"
#include "core/game.h"
#include "core/sound.h"
#include "core/ui_parts.h"
#include "host/base/random.h"
#include "host/math.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/services.h"

namespace {
constexpr float kFlyInX = 1000;
constexpr int kBombsPerStrike = 15;
constexpr float kStrikeScale = 1;
constexpr int kStrikeDamage = 1000;
constexpr int kRingShots = 18;
constexpr int kRingSpacing = 20;  // degrees
constexpr int kSpinningShot = 1;
}  // namespace

// Presses while the aircraft is still on its way are ignored and cost nothing.
void Game::btnSkill(int index) {
  if (index != 0 || in_skill_state || skill_use_num < 1) return;
  in_skill_state = true;
  skill_use_num -= 1;

  childLabel(btn_skill0, "txt").setText("x" + std::to_string(skill_use_num));
  if (skill_use_num == 0) btn_skill0->setActive(false);

  host::instantiateUnder(*other2_layer, "Pre/sp_fly", {kFlyInX, 0, 0});
  playSound(as_fly);
}

// The aircraft has crossed: every bomb lands in the same tick, under one explosion sound.
void Game::makeSkillEfx(int index) {
  if (index != 0) return;
  in_skill_state = false;
  playSound(as_bomb);
  for (int i = 0; i < kBombsPerStrike; ++i) addBmob_ex(randomDropPoint(0), kStrikeScale, kStrikeDamage);
}

void Game::dealSkill() {
  int a = host::random().rangeInt(0, 360);
  for (int k = 0; k < kRingShots; ++k) addBullet_ex(kSpinningShot, static_cast<float>(a + kRingSpacing * k));
}
