// The game's sound effects: gunshot, enemy death, explosion, aircraft fly-by, a blow on the
// barricade, button click.
#pragma once
#include "wav.h"

namespace soundgen {

Buffer gunshot();
Buffer enemyDeath();
Buffer explosion();
Buffer flyBy();
Buffer wallThud();
Buffer click();

}  // namespace soundgen
