// Integer arithmetic for values that may come from an edited or damaged save: a result that
// would leave the 32-bit range stops at its end instead of overflowing.
#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>

// A 64-bit result brought into the 32-bit range.
inline int clampedToInt(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

inline int saturatingAdd(int a, int b) { return clampedToInt(int64_t{a} + b); }

inline int saturatingMul(int a, int b) { return clampedToInt(int64_t{a} * b); }
