// The interface's answers: a note for a message, a bright chime for a reward or a good
// outcome, and a low buzz when there is not enough meat.
#pragma once
#include "wav.h"

namespace soundgen {

Buffer messageNote();
Buffer rewardChime();
Buffer denyBuzz();

}  // namespace soundgen
