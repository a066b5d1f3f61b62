// Numbers as a recording writes them into a script: the shortest plain decimal that the
// script reader turns back into exactly the same float, so a replayed stick is the same stick.
#pragma once
#include <string>

namespace host {

// Plain decimal (no exponent); "0" for zero of either sign. Reading it as a double and
// narrowing to float gives value back exactly.
std::string scriptNumber(float value);

}  // namespace host
