// Defeat and the battle scene's settings button. The defeat panel pauses the game and
// offers one revive per visit to the battle scene beside the way back to the title.
#include <memory>

#include "core/game.h"
#include "host/base/time.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/services.h"

void Game::dealLose() {
  host::clock().setTimeScale(0);
  ui_end_lose->setActive(true);
  host::SceneObject* relive = &ui_end_lose->part("btn_relive0");
  host::SceneObject* leave = &ui_end_lose->part("btn_main");
  relive->setActive(false);
  leave->setLocalPosition({0, -193, 0});
  if (relive_count == 0) {
    leave->setLocalPosition({-135, -193, 0});
    relive->setActive(true);
  }
}

void Game::btnMain(int index) {
  if (index != 2) return;
  host::instantiateUnder(*other2_layer, "Pre/set_layer", {0, 0, 0});
  host::clock().setTimeScale(0);
}
