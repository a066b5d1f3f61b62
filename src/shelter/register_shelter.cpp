#include "core/game_bindings.h"
void registerShelter() {}
