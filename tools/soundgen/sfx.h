// The game's sound effects: gunshot, enemy death, explosion, aircraft fly-by, button click.
#pragma once
#include "wav.h"

namespace soundgen {

Buffer gunshot();
Buffer enemyDeath();
Buffer explosion();
Buffer flyBy();
Buffer click();

}  // namespace soundgen
