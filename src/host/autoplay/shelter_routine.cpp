#include "host/autoplay/shelter_routine.h"

namespace host {

namespace {
constexpr int kRecruitPrice = 50;  // the search panel's button says so: 50肉招募
}  // namespace

void ShelterRoutine::beginVisit() {
  team_looked_ = scavenged_ = repaired_ = armed_ = searched_ = false;
  out_of_meat_ = false;
}

// Weapon levels come first: played out over many seeds, the gun pays more than a member does.
bool ShelterRoutine::buysLevel(const Ledger& ledger) const {
  return !never_buy_ && !out_of_meat_ && ledger.weapon_price > 0 && ledger.meat >= ledger.weapon_price;
}

bool ShelterRoutine::recruits(const Ledger& ledger) const {
  return !never_buy_ && !out_of_meat_ && ledger.meat >= kRecruitPrice;
}

std::optional<ShelterRoutine::Tap> ShelterRoutine::next(const ScreenView& view, const Ledger& ledger) const {
  // An open panel comes first: it covers the shelter's own buttons.
  if (view.shows("ui_team")) return Tap{"btnTeam_press", 10};
  if (view.shows("ui_room_sao")) return Tap{"btnRoom_other", 11};
  if (view.shows("ui_room_xiu")) return Tap{"btnRoom_other", 1};
  if (view.shows("ui_room_wp")) return buysLevel(ledger) ? Tap{"btnWeapon", 1} : Tap{"btnWeapon", 0};
  if (view.shows("ui_room_search")) return recruits(ledger) ? Tap{"btnRoom_other", 21} : Tap{"btnRoom_other", 20};
  if (!view.shows("ui_room")) return std::nullopt;

  if (!team_looked_ && view.shows("btn_role")) return Tap{"btnUI", 0};
  if (!scavenged_ && view.shows("ui_room/btn_dasao")) return Tap{"btnRoom", 4};
  if (!repaired_ && view.shows("ui_room/btn_xiu") && ledger.wall < ledger.wall_max) return Tap{"btnRoom", 1};
  if (!armed_ && view.shows("ui_room/btn_lvup")) return Tap{"btnRoom", 2};
  if (!searched_ && view.shows("ui_room/btn_search")) return Tap{"btnRoom", 3};
  return Tap{"btnRoom", 0};
}

void ShelterRoutine::made(const Tap& tap) {
  const std::string& h = tap.handler;
  if (h == "btnTeam_press" && tap.index == 10) team_looked_ = true;
  if (h == "btnRoom_other" && tap.index == 11) scavenged_ = true;
  if (h == "btnRoom_other" && tap.index == 1) repaired_ = true;
  if (h == "btnWeapon" && tap.index == 0) armed_ = true;
  if (h == "btnRoom" && tap.index == 3) searched_ = true;
  if (h == "btnRoom_other" && tap.index == 21) team_looked_ = false;  // look again at who is in the team now
}

}  // namespace host
