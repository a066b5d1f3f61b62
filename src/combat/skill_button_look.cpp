/*
 * Polls Game::in_skill_state every frame, set by btnSkill and cleared by makeSkillEfx, so neither
 * has to notify the button.
 */
#include "combat/skill_button_look.h"

#include "core/game.h"
#include "host/scene_object.h"
#include "host/ui/color.h"
#include "host/ui/widgets.h"

namespace {
const host::Color kReady{255, 255, 255, 255};
const host::Color kWaiting{110, 110, 120, 255};
}  // namespace

void SkillButtonLook::frameTick() {
  const Game* game = Game::share();
  // With no running Game the button keeps its last look.
  if (!game) return;
  const bool waiting = game->in_skill_state;
  if (auto* image = object().getComponent<host::Image>()) image->color = (waiting ? kWaiting : kReady).toVector();
  if (host::SceneObject* busy = object().childByName("busy")) busy->setActive(waiting);
}
