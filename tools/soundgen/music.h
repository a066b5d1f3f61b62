// The two music loops: the driving battle track and the calm shelter track. Both are exactly
// 16 seconds and loop without a seam.
#pragma once
#include "wav.h"

namespace soundgen {

Buffer battleMusic();
Buffer shelterMusic();

}  // namespace soundgen
