#include "core/game_bindings.h"
void registerCombat() {}
