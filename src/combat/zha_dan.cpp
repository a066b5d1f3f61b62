#include "combat/zha_dan.h"

#include <string>

#include "core/game.h"
#include "core/sound.h"
#include "host/math.h"

namespace {
constexpr float kBlastScale = 0.7f;
constexpr int kBlastDamage = 500;
}  // namespace

void ZhaDan::describe(host::FieldVisitor& v) {
  v.binding("sp_efx", sp_efx);
  v.field("zhan_dan_index", zhan_dan_index);
  v.field("counter", counter);
}

void ZhaDan::onBegin() {
  sp_efx->play("dj", -1);
  zhan_dan_index = 0;
  counter = 0;
}

// Only an enemy sets a mine off; the gunner walks over it safely.
void ZhaDan::onAreaEnter(host::SceneObject& other) {
  if (other.tag() != "enemy_hit_range") return;
  Game& game = *Game::share();
  playSound(game.as_bomb);
  object().destroy();
  game.addBmob_ex(object().worldPosition(), kBlastScale, kBlastDamage);
}
