// The player's team: the bonus each member type gives, the texts that describe it, and the
// member screen that lists the team with one member type selected.
#include <string>
#include <vector>

#include "core/game.h"
#include "core/ui_parts.h"
#include "host/math.h"
#include "host/object_handle.h"
#include "host/scene_object.h"

namespace {

constexpr int kMemberTypes = 5;

// The member screen's slots, one per member type, left to right.
const float kSlotX[kMemberTypes] = {-370, -185, 0, 185, 370};
constexpr float kSlotY = 48;

// A bonus text: the prefix, the number N and the suffix. N is what one member gives
// (per_member) or, for the whole team, per_member times the members held.
struct BonusText {
  const char* prefix;
  int per_member;
  const char* suffix;
};
const BonusText kBonusTexts[kMemberTypes] = {
    {"基地血量+", 10, "%"},
    {"基地戰鬥回血，每秒回复+", 1, ""},
    {"打掃戰場增強+", 10, "%"},
    {"提供火力支援", 1, "次"},
    {"外圍布雷", 1, "個"},
};

bool isMemberType(int index) { return index >= 0 && index < kMemberTypes; }

// Frames the slot of a member type and writes its line under the portraits.
void selectMember(Game& game, int index) {
  game.ui_team->part("img_select").setLocalPosition({kSlotX[index], kSlotY, 0});
  childLabel(game.ui_team, "txt1").setText(Game::TEAM_NAME[index] + ": " + game.dealTeam_info(1, index));
}

}  // namespace

int Game::getTeam_value(int index) {
  switch (index) {
    case 0:  // architects: wall maximum, in percent
    case 1:  // engineers: wall hit points regained per second at night
    case 2:  // hounds: scavenging yield, in percent
      return game_team_num[index] * 10;
    case 3:  // pilots: air strikes per night
    case 4:  // sappers: mines per night
      return game_team_num[index];
    default:
      return 0;
  }
}

std::string Game::dealTeam_info(int type, int index) {
  if (!isMemberType(index)) return "";
  const BonusText& text = kBonusTexts[index];
  const int shown = type == 0 ? text.per_member : text.per_member * game_team_num[index];
  return text.prefix + std::to_string(shown) + text.suffix;
}

void Game::btnUI(int index) {
  if (index != 0) return;
  ui_team->setActive(true);
  selectMember(*this, 0);
  for (int i = 0; i < kMemberTypes; ++i)
    childLabel(ui_team, "img_role" + std::to_string(i) + "/txt_num").setText("x" + std::to_string(game_team_num[i]));
}

void Game::btnTeam_press(int index) {
  if (index == 10) ui_team->setActive(false);
  if (isMemberType(index)) selectMember(*this, index);
}
