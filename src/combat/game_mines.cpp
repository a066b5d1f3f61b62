// Laying the sappers' mines on the battlefield; the mine itself waits for an enemy to step on it.
#include "combat/spawn.h"
#include "core/game.h"

void Game::addZhaDan(int /*index*/, host::Vec3 pos) { spawnUnder(*sp_layer, "Pre/sp_zha", pos); }
