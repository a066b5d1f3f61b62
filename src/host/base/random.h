// The game's one random source, seedable so a seeded run repeats exactly.
#pragma once
#include <cstdint>

namespace host {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 1) { reseed(seed); }
  void reseed(uint64_t seed);
  // Uniform float in the closed range [a, b].
  float range(float a, float b);
  // Uniform integer in the half-open range [a, b); returns a when b <= a.
  int rangeInt(int a, int b);

 private:
  uint64_t next();
  uint64_t state_[2];
};

}  // namespace host
