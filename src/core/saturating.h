// Integer arithmetic for values that may come from an edited or damaged save: a result that
// would leave the 32-bit range stops at its end instead of overflowing.
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

inline int saturatingAdd(int a, int b) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}

inline int saturatingMul(int a, int b) {
  return static_cast<int>(std::clamp<int64_t>(int64_t{a} * b, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}
