// Laying the sappers' mines on the battlefield; the mine itself waits for an enemy to step on it.
#include "core/game.h"
#include "host/engine.h"

void Game::addZhaDan(int /*index*/, host::Vec3 pos) { host::engine().instantiateUnder(*sp_layer, "Pre/sp_zha", pos); }
