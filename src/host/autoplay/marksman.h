// The bot's night: which enemy to deal with first (the one that will hurt the wall most,
// soonest), how to hold the stick to reach its row and face it, when to let go so the gunner
// fires at it, and when enough enemies crowd the barricades to call an air strike.
#pragma once
#include <vector>

#include "host/autoplay/damage_tally.h"
#include "host/autoplay/screen_view.h"

namespace host {

class Marksman {
 public:
  // How the stick should be: held at axis values h, v, or let go (the gunner then fires at
  // whatever stands in its line of fire).
  struct Stick {
    bool held = false;
    float h = 0, v = 0;
  };
  // tally says how many shots each enemy still needs.
  Stick aim(const SeenGunner& gunner, const std::vector<SeenEnemy>& enemies, const DamageTally& tally);

  // Whether an air strike (bombs falling outside both barricades) would now catch enough
  // enemies, or a boss, to be worth one of the night's few.
  static bool worthAnAirStrike(const std::vector<SeenEnemy>& enemies);

 private:
  const SeenEnemy* choose(const SeenGunner& gunner, const std::vector<SeenEnemy>& enemies,
                          const DamageTally& tally) const;

  ObjRef target_;
  bool walking_ = false;  // on the way to the target's row; stops a little closer than it starts
};

}  // namespace host
