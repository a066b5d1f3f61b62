// The shelter's door and its room menu: the gunner touching the shelter by day opens the
// interface; the leave button starts the next night.
#include <initializer_list>
#include <string>

#include "core/day_state.h"
#include "core/game.h"
#include "core/sound.h"
#include "core/ui_parts.h"
#include "host/audio/audio_source.h"
#include "host/base/log.h"
#include "host/component_ref.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/services.h"
#include "host/store/key_value_store.h"

void Game::openRoom() {
  host::debugLog().write("day_state_index = " + std::to_string(day_state_index));
  if (day_state_index != day_state::kDay) return;
  btn_role->setActive(true);
  ui_room->setActive(true);
  for (const char* button : {"btn_xiu", "btn_lvup", "btn_search", "btn_dasao"}) setChildActive(ui_room, button, true);
  img_rou_num->setActive(true);
  refrushRouNum();
  btn_skill0->setActive(false);
  if (!can_game_sao) setChildActive(ui_room, "btn_dasao", false);
  if (first_game == 0) {
    // The very first visit: nothing to scavenge and nothing to repair yet.
    setChildActive(ui_room, "btn_dasao", false);
    setChildActive(ui_room, "btn_xiu", false);
    first_game = 1;
    host::store().set("first_game", first_game);
  }
  as_fight->stop();
  playSound(as_room);
}

void Game::btnRoom(int index) {
  host::debugLog().write("room = " + std::to_string(index));
  switch (index) {
    case 0:  // leave: the night begins
      ui_room->setActive(false);
      game_kill_num = 0;
      game_enemy_add_num = 0;
      initRole(1);
      dealDay(day_state::kNightBanner);
      as_room->stop();
      playSound(as_fight);
      break;
    case 1:
      ui_room_xiu->setActive(true);
      break;
    default:  // the weapon, search and scavenge rooms open with the shelter's tasks
      break;
  }
}
