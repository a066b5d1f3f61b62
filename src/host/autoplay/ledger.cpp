/*
 * Copies numbers from the game screen's labels into the ledger, label by label; one that yields no
 * number leaves the earlier value standing.
 */
#include "host/autoplay/ledger.h"

#include <string>
#include <vector>

namespace host {

namespace {

// Reads the first number of a label into value when it is shown.
void readNumber(const ScreenView& view, const std::string& path, int& value) {
  std::vector<int> n = view.numbers(path);
  if (!n.empty()) value = n[0];
}

}  // namespace

void Ledger::read(const ScreenView& view) {
  if (view.scene() != "Game") return;
  std::string day_text = view.text("txt_day");
  if (!day_text.empty()) {
    readNumber(view, "txt_day", day);
    night = day_text.find("黑夜") != std::string::npos;
  }
  // Both halves must be readable: "80/100" gives wall 80 and wall_max 100, while any other count
  // of numbers keeps the earlier pair, so the two come from the same reading.
  std::vector<int> hp = view.numbers("txt_hp");
  if (hp.size() == 2) {
    wall = hp[0];
    wall_max = hp[1];
  }
  readNumber(view, "img_rou_num/txt_rou", meat);
  readNumber(view, "img_enemy_num/txt_enemy", enemies_left);
  if (view.shows("ui_team")) {
    for (int i = 0; i < 5; ++i) readNumber(view, "ui_team/img_role" + std::to_string(i) + "/txt_num", team[i]);
    team_seen = true;
  }
  if (view.shows("ui_room_wp")) {
    readNumber(view, "ui_room_wp/txt_lv0", weapon);
    readNumber(view, "ui_room_wp/btn_lvup0/txt", weapon_price);
    weapon_seen = true;
  }
}

}  // namespace host
