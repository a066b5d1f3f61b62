#include "host/base/random.h"

namespace host {

namespace {
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void RandomSource::reseed(uint64_t seed) {
  uint64_t x = seed;
  state_[0] = splitmix(x);
  state_[1] = splitmix(x);
}

// xoroshiro128+: fast, and the same sequence on every machine for a given seed.
uint64_t RandomSource::next() {
  uint64_t s0 = state_[0], s1 = state_[1];
  uint64_t result = s0 + s1;
  s1 ^= s0;
  state_[0] = ((s0 << 24) | (s0 >> 40)) ^ s1 ^ (s1 << 16);
  state_[1] = (s1 << 37) | (s1 >> 27);
  return result;
}

float RandomSource::range(float a, float b) {
  // 24 random bits over [0, 2^24 - 1] / (2^24 - 1): both ends can come up.
  double u = static_cast<double>(next() >> 40) / 16777215.0;
  float v = static_cast<float>(a + (static_cast<double>(b) - a) * u);
  if (a <= b) {
    if (v < a) v = a;
    if (v > b) v = b;
  }
  return v;
}

int RandomSource::rangeInt(int a, int b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  // Multiply-high over 32 random bits: even enough for spans far below 2^32.
  uint64_t r = (next() >> 32) * span >> 32;
  return static_cast<int>(a + static_cast<int64_t>(r));
}

}  // namespace host
