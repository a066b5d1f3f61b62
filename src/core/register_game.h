// Registers the game with the host at start-up: its component types, button handlers,
// scenario operations and dumps. registerGame does it all; each subsystem registers its part.
#pragma once

void registerGame();
void registerCore();
void registerEnemies();
void registerCombat();
void registerShelter();
void registerAds();
