/*
 * Runs the subsystem registrations in a fixed order, once per process however often it is called.
 */
#include "core/register_game.h"

void registerGame() {
  static bool done = false;
  if (done) return;
  done = true;
  registerCore();
  registerEnemies();
  registerCombat();
  registerShelter();
  registerAds();
}
