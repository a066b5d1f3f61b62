// Placing a sound into a buffer: a per-sample generator called in time order from a start
// time, mixed into whatever is already there.
#pragma once
#include <cstddef>

#include "synth.h"
#include "wav.h"

namespace soundgen {

// Adds f(t) for t in [0, length) seconds at start seconds into b (clipped to the buffer).
template <class F>
void place(Buffer& b, double start, double length, F f) {
  size_t s0 = size_t(start * kRate + 0.5), n = size_t(length * kRate);
  for (size_t i = 0; i < n && s0 + i < b.size(); ++i) b[s0 + i] += f(double(i) / kRate);
}

inline Buffer silence(double seconds) { return Buffer(size_t(seconds * kRate + 0.5), 0.f); }

}  // namespace soundgen
