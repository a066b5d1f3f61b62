// Where the team's fire support lands: a random point on the enemy rows outside the wall,
// left or right of the gunner with equal chance, never within 2.4 units of the middle.
#pragma once
#include "host/math.h"

// Draws x, the side, then y from the game's random source, always in this order, so a
// seeded run lays the same mines and drops the same bombs.
host::Vec3 randomDropPoint(float z);
