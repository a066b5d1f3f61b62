#include "host/autoplay/enemy_kinds.h"

namespace host {

namespace {

// The walker (0) and the quick one (5) hit lightly and go down easily; the brute (1) hits hard
// but goes down as easily; the runner (2) is tough but hits lightly; the two heavies (3, 4)
// are tough and hit hard. A boss hits like a heavy and takes about twenty shots of a gun that
// has kept up with the days.
constexpr EnemyTraits kKinds[6] = {
    {0.50f, 1.0f, 1.0f, 1.2f}, {0.60f, 4.0f, 1.0f, 1.2f}, {0.85f, 1.2f, 2.0f, 1.2f},
    {0.50f, 4.0f, 2.0f, 1.2f}, {0.45f, 3.5f, 2.0f, 1.2f}, {0.65f, 1.5f, 1.2f, 1.2f},
};
constexpr EnemyTraits kBoss = {0.50f, 4.0f, 20.0f, 1.8f};

}  // namespace

const EnemyTraits& traitsOf(const SeenEnemy& enemy) {
  if (enemy.boss || enemy.kind < 0 || enemy.kind > 5) return kBoss;
  return kKinds[enemy.kind];
}

}  // namespace host
