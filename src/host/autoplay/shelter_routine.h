// The bot's day in the shelter, one tap at a time: a look at the team, scavenging, a repair
// when the wall is worn, weapon levels while the meat lasts, a search (recruiting with the
// meat left over), then out into the night. Each service once per visit, as the shelter means it.
#pragma once
#include <optional>
#include <string>

#include "host/autoplay/ledger.h"
#include "host/autoplay/screen_view.h"

namespace host {

class ShelterRoutine {
 public:
  struct Tap {
    std::string handler;
    int index = 0;
  };

  // never_buy: spend no meat at all (the baseline the balance report compares with).
  explicit ShelterRoutine(bool never_buy) : never_buy_(never_buy) {}

  // The gunner has just walked in: nothing of this visit is done yet.
  void beginVisit();
  // The shelter said there is too little meat: buy nothing more in this visit.
  void tooLittleMeat() { out_of_meat_ = true; }
  // The tap to make now, from the panel that is open and what the ledger knows; none while
  // the shelter is not open.
  std::optional<Tap> next(const ScreenView& view, const Ledger& ledger) const;
  // That tap has been made: what it did for the visit is done.
  void made(const Tap& tap);

 private:
  bool buysLevel(const Ledger& ledger) const;
  bool recruits(const Ledger& ledger) const;

  bool never_buy_;
  bool team_looked_ = false, scavenged_ = false, repaired_ = false, armed_ = false, searched_ = false;
  bool out_of_meat_ = false;
};

}  // namespace host
