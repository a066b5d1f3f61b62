// The battlefield's explosions: the damaging blast of mines and air strikes, and the harmless
// one of the enemies' bombs. Both lie in the depth layer behind every unit (z -1).
#include <string>

#include "combat/bomb.h"
#include "core/game.h"
#include "core/sound.h"
#include "host/math.h"
#include "host/scene_object.h"
#include "host/services.h"

namespace {
constexpr float kExplosionDepth = -1;

void explode(const char* template_path, host::Vec3 pos, float t_scale, int atk, int type) {
  host::SceneObject& obj =
      *host::instantiateUnder(*Game::share()->sp_layer, template_path, {pos.x, pos.y, kExplosionDepth});
  Bomb& bomb = obj.require<Bomb>();
  bomb.initEfx(atk);
  bomb.bmob_type = type;
  obj.setLocalScale({t_scale, t_scale, 1});
}
}  // namespace

// Silent: a mine plays the sound for its blast, an air strike once for all of its bombs.
void Game::addBmob_ex(host::Vec3 pos, float t_scale, int atk) {
  explode("Pre/efx_bmob2", pos, t_scale, atk, Bomb::kDamaging);
}

// The damage is kept with the explosion but never dealt.
void Game::addBmob(host::Vec3 pos, float t_scale, int atk) {
  playSound(as_bomb);
  explode("Pre/efx_bmob", pos, t_scale, atk, Bomb::kHarmless);
}
