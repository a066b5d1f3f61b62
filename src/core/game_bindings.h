// Registers the game's component types, button handlers, scenario operations and dumps
// with the host. Each subsystem registers its own part.
#pragma once

void registerGame();
void registerCore();
void registerEnemies();
void registerCombat();
void registerShelter();
void registerAds();
