// The shelter by day: the gunner touching it opens the room menu with its four services and
// the leave button that starts the next night; the repair, scavenge and search panels.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "ads/video_reward.h"
#include "core/day_state.h"
#include "core/game.h"
#include "core/progress_range.h"
#include "core/saturating.h"
#include "core/sound.h"
#include "core/ui_parts.h"
#include "host/audio/audio_source.h"
#include "host/base/log.h"
#include "host/component_ref.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/services.h"
#include "host/store/key_value_store.h"
#include "shelter/task_index.h"

namespace {

constexpr int kRecruitPrice = 50;

}  // namespace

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
      refrushBaseHp();  // the night's wall maximum counts the architects recruited today
      dealDay(day_state::kNightBanner);
      as_room->stop();
      playSound(as_fight);
      break;
    case 1:  // repair
      ui_room_xiu->setActive(true);
      break;
    case 2:  // weapons
      ui_room_wp->setActive(true);
      refrushWeapon();
      break;
    case 3:  // search: the task starts at once
      addDoingLayer(task::kSearch);
      break;
    case 4: {  // scavenge: the panel shows what the last night left on the battlefield
      ui_room_sao->setActive(true);
      const int hound_bonus = getTeam_value(2);
      game_sao_num = saturatingMul(game_enemy_max_num, hound_bonus + 100) / 100;
      childLabel(ui_room_sao, "img1/txt").setText("+" + std::to_string(game_sao_num));
      childLabel(ui_room_sao, "txt0").setText("獵犬加成 +" + std::to_string(hound_bonus) + "%");
      break;
    }
    default:
      break;
  }
}

void Game::btnRoom_other(int index) {
  switch (index) {
    case 0:  // repair panel: close
      ui_room_xiu->setActive(false);
      break;
    case 1:  // repair panel: repair for free
      ui_room_xiu->setActive(false);
      addDoingLayer(task::kRepair);
      break;
    case 2:  // repair panel: full repair for a video
      makeVideo(video_reward::kFullRepair);
      break;
    case 10:  // scavenge panel: close
      ui_room_sao->setActive(false);
      break;
    case 11:  // scavenge panel: scavenge
      ui_room_sao->setActive(false);
      addDoingLayer(task::kScavenge);
      break;
    case 20:  // search result: decline
      ui_room_search->setActive(false);
      setChildActive(ui_room, "btn_search", false);
      break;
    case 21:  // search result: recruit for meat
      if (total_rou < kRecruitPrice) {
        makeTS_no_rou(other2_layer);
        break;
      }
      addRou(-kRecruitPrice);
      recruitFoundSurvivor();
      break;
    case 22:  // search result: recruit for a video
      makeVideo(video_reward::kRecruit);
      break;
    default:
      break;
  }
}

void Game::recruitFoundSurvivor() {
  game_team_num[search_team_index] = std::min(game_team_num[search_team_index] + 1, kMaxTeamCount);
  host::store().set("game_team_num" + std::to_string(search_team_index), game_team_num[search_team_index]);
  ui_room_search->setActive(false);
  setChildActive(ui_room, "btn_search", false);
  makeTS(other2_layer, TEAM_NAME[search_team_index] + " 加入队伍");
}
