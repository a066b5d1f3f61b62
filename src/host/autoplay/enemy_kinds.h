// What a player learns about each look of enemy by fighting it: how fast it walks, how hard
// it strikes the wall, how much it takes to bring down, and where its body is to line up with.
#pragma once
#include "host/autoplay/screen_view.h"

namespace host {

struct EnemyTraits {
  float speed;        // walking speed, world units per second
  float danger;       // wall damage per strike, relative to the weakest kind
  float toughness;    // shots it takes, relative to the weakest kind
  float body_height;  // how tall its body is, from its feet up (world units): what a shot can hit
};

const EnemyTraits& traitsOf(const SeenEnemy& enemy);

// Where an enemy stands still, striking the barricade on its side: |x| of its feet.
constexpr float kStrikingX = 2.75f;

}  // namespace host
