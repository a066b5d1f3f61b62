#include "combat/sp_fly.h"

#include "core/game.h"
#include "host/math.h"
#include "host/scene_object.h"

namespace {
constexpr float kStepPixels = 100;
constexpr float kDropBeyondX = -1000;
}  // namespace

void SpFly::fixedTick() {
  flyOneStep();
  if (object().localPosition().x < kDropBeyondX) {
    Game::share()->makeSkillEfx(0);
    object().destroy();
  }
}

// Along the aircraft's own negative x; the step is fixed on screen, so a larger layer scale
// makes a longer crossing of the same speed.
void SpFly::flyOneStep() {
  host::Placement at = object().worldPlacement();
  host::Vec3 nose = host::directionOf(at.rotation + 90);
  object().setWorldPosition(at.pos + nose * (kStepPixels * host::screenFrameUnitsPerPixel()));
}
