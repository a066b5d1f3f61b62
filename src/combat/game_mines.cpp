// Laying the sappers' mines on the battlefield; the mine itself waits for an enemy to step on it.
#include <vector>

#include "combat/drop_point.h"
#include "core/game.h"
#include "host/math.h"
#include "host/object_handle.h"
#include "host/services.h"

void Game::addZhaDan(int /*index*/, host::Vec3 pos) { host::instantiateUnder(*sp_layer, "Pre/sp_zha", pos); }

// One mine per sapper, laid beside those that earlier nights left untouched.
void Game::laySapperMines() {
  for (int i = 0; i < Game::game_team_num[4]; ++i) addZhaDan(i, randomDropPoint(-1));
}
