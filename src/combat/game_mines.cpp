// Laying the sappers' mines on the battlefield; the mine itself waits for an enemy to step on it.
#include <vector>

#include "core/game.h"
#include "host/base/random.h"
#include "host/math.h"
#include "host/object_handle.h"
#include "host/services.h"

void Game::addZhaDan(int /*index*/, host::Vec3 pos) { host::instantiateUnder(*sp_layer, "Pre/sp_zha", pos); }

// One mine per sapper, left or right of the gunner with equal chance and never within 2.4
// units of the middle, somewhere on the enemy rows. The draws keep this order for seeded runs.
void Game::laySapperMines() {
  host::RandomSource& random = host::random();
  for (int i = 0; i < Game::game_team_num[4]; ++i) {
    float x = random.range(-5.5f, -2.4f);
    if (random.rangeInt(0, 100) < 50) x = random.range(2.4f, 5.5f);
    float y = random.range(-2.9f, 0.0f);
    addZhaDan(i, {x, y, -1});
  }
}

