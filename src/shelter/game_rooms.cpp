// The shelter's door: the gunner touching the shelter by day opens its interface.
#include <string>

#include "core/game.h"
#include "host/engine.h"

void Game::openRoom() {
  host::debugLog().write("day_state_index = " + std::to_string(day_state_index));
  if (day_state_index != 11) return;
  ui_room->setActive(true);
}
