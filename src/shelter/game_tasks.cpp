// The shelter's timed tasks: an overlay shows for 1.5 seconds of game time, then the result
// applies and the service's button hides until the shelter opens again.
#include <string>

#include "core/game.h"
#include "core/ui_parts.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/services.h"
#include "shelter/task_index.h"
#include "shelter/ui_doing.h"

namespace {

constexpr int kRepairHitPoints = 50;

}  // namespace

// The overlay goes on other2_layer, and its own clock later calls makeDoing with the same index.
void Game::addDoingLayer(int index) {
  UI_Doing& overlay = host::instantiateUnder(*other2_layer, "Pre/ui_doing", {0, 0, 0})->require<UI_Doing>();
  // Set before initDoing, which picks the picture from this field; left at its default of 0, any
  // task would show the repair picture.
  overlay.doing_index = index;
  overlay.initDoing();
}

void Game::makeDoing(int index) {
  switch (index) {
    case task::kRepair:
      addBaseHp(kRepairHitPoints);
      setChildActive(ui_room, "btn_xiu", false);
      break;
    case task::kFullRepair:
      // Adding a whole maximum fills the wall from any level; the reward test expects 120 to end
      // at 200.
      addBaseHp(total_base_max_hp);
      setChildActive(ui_room, "btn_xiu", false);
      break;
    case task::kScavenge:
      // btnRoom(4) worked this amount out when the panel opened: 10 enemies with a hound bonus of
      // 20 give 10 * 120 / 100 = 12.
      addRou(game_sao_num);
      setChildActive(ui_room, "btn_dasao", false);
      makeTS_get(other2_layer, game_sao_num);
      break;
    case task::kSearch: {
      // Kept in the controller because recruitFoundSurvivor reads it later, once the player has
      // paid.
      search_team_index = host::random().rangeInt(0, 5);
      ui_room_search->setActive(true);
      childLabel(ui_room_search, "txt_name").setText(TEAM_NAME[search_team_index]);
      childImage(ui_room_search, "img_head").setSprite("game/img_head" + std::to_string(search_team_index));
      // Type 0 describes one member, not the team's total.
      childLabel(ui_room_search, "txt_info").setText(dealTeam_info(0, search_team_index));
      break;
    }
    default:
      break;
  }
}
