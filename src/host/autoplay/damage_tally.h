// What the floating damage numbers tell a watchful player: how much each enemy on the field
// has taken, what a shot does, and what each look of enemy took to bring down the last time,
// so that the bot can tell how many more shots an enemy needs.
#pragma once
#include <map>
#include <utility>
#include <vector>

#include "host/autoplay/screen_view.h"

namespace host {

class DamageTally {
 public:
  // Takes in the numbers that have come up since the last frame, and the enemies gone since.
  void update(const std::vector<SeenEnemy>& enemies, const std::vector<SeenNumber>& numbers);
  // The shots the enemy still needs, at least one.
  int shotsLeft(const SeenEnemy& e) const;
  // A new night: enemies are tougher than the last time one of their look came down, so
  // what they took is forgotten until one does again (a shot keeps its damage).
  void beginNight() { to_bring_down_.clear(); }

 private:
  struct Taken {
    ObjRef enemy;
    int look = 0;
    int damage = 0;
    bool blasted = false;  // an explosion hit it too: what it took tells nothing of shots
  };
  std::vector<Taken> taken_;          // the enemies on the field and what they have taken
  std::vector<ObjRef> numbers_seen_;  // the numbers already counted, while they float
  std::map<int, int> to_bring_down_;  // damage each look took to die, the last time one did
  int shot_damage_ = 20;              // the plain shot, as its numbers show (the weakest gun at first)
};

}  // namespace host
