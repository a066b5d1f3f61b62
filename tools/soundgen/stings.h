// Short musical moments of the game's flow: the day's call and the night's horn under the
// banners, the boss alarm (as long as the warning shows) and the defeat.
#pragma once
#include "wav.h"

namespace soundgen {

Buffer dayCall();
Buffer nightHorn();
Buffer bossAlarm();
Buffer defeat();

}  // namespace soundgen
