// The shelter's weapon panel: gun levels bought with meat, each adding 10 to every shot from
// the next night on, and the two extra weapons unlocked by rewarded videos.
#include <string>
#include <vector>

#include "ads/video_reward.h"
#include "core/game.h"
#include "core/progress_range.h"
#include "core/saturating.h"
#include "core/ui_parts.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/services.h"
#include "host/store/key_value_store.h"

namespace {

int nextLevelPrice() { return saturatingAdd(saturatingMul(Game::game_weapon_level, 10), 10); }

// Shows extra weapon `slot` ("img10"/"img11" with their marks, "btn_open0"/"btn_open1") as
// locked, with its unlock button, or as unlocked.
void showExtraWeapon(const host::ObjRef& panel, int slot, bool unlocked) {
  const std::string picture = "img1" + std::to_string(slot);
  setChildActive(panel, picture + "/img_lock", !unlocked);
  setChildActive(panel, picture + "/txt_open", unlocked);
  setChildActive(panel, "btn_open" + std::to_string(slot), !unlocked);
}

}  // namespace

void Game::refrushWeapon() {
  childLabel(ui_room_wp, "txt_lv0").setText("Lv." + std::to_string(game_weapon_level));
  childLabel(ui_room_wp, "btn_lvup0/txt").setText(std::to_string(nextLevelPrice()));
  for (int slot = 0; slot < 2; ++slot) showExtraWeapon(ui_room_wp, slot, game_weapon_open[slot] == 1);
}

void Game::btnWeapon(int index) {
  switch (index) {
    case 0:  // close
      ui_room_wp->setActive(false);
      break;
    case 1: {  // buy the next level
      // The top level's shots already hit as hard as a number can say; nothing more is sold.
      if (game_weapon_level >= kMaxWeaponLevel) break;
      const int price = nextLevelPrice();
      if (total_rou < price) {
        makeTS_no_rou(other2_layer);
        break;
      }
      addRou(-price);
      game_weapon_level += 1;
      host::store().set("game_weapon_level", game_weapon_level);
      refrushWeapon();
      makeTS(other2_layer, "升級成功");
      break;
    }
    case 10:  // unlock the piercing shot
      makeVideo(video_reward::kWeapon0);
      break;
    case 11:  // unlock the double shot
      makeVideo(video_reward::kWeapon1);
      break;
    default:
      break;
  }
}
