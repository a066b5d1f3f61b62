/*
 * Conditions sample buffers in place and writes them out as WAV files. Filtering, limiting and
 * fading are separate passes, so the caller chooses their order.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "synth.h"

namespace soundgen {

// Each output is the input's change plus 0.9995 of the last output, so a constant 1 decays as 1,
// 0.9995, 0.9990.
void removeDc(Buffer& b) {
  float prev_in = 0, prev_out = 0;
  for (float& v : b) {
    float out = v - prev_in + 0.9995f * prev_out;
    prev_in = v;
    prev_out = out;
    v = out;
  }
}

void finish(Buffer& b, float peak) {
  // Saturates before measuring the peak: 1.0 becomes about 0.952, while samples below 0.8 pass
  // unchanged.
  for (float& v : b) v = std::fabs(v) < 0.8f ? v : std::copysign(0.8f + 0.2f * std::tanh((std::fabs(v) - 0.8f) / 0.2f), v);
  float top = 0;
  for (float v : b) top = std::max(top, std::fabs(v));
  // A silent buffer is left alone, avoiding division by zero.
  if (top > 0) for (float& v : b) v *= peak / top;
}

void fadeEnds(Buffer& b, double in_seconds, double out_seconds) {
  // Clamping to the buffer size keeps long fades in range.
  size_t fi = std::min(b.size(), size_t(in_seconds * kRate)), fo = std::min(b.size(), size_t(out_seconds * kRate));
  for (size_t i = 0; i < fi; ++i) b[i] *= float(i) / fi;
  for (size_t i = 0; i < fo; ++i) b[b.size() - 1 - i] *= float(i) / fo;
}

static void put32(std::ofstream& f, uint32_t v) { f.put(char(v)); f.put(char(v >> 8)); f.put(char(v >> 16)); f.put(char(v >> 24)); }
static void put16(std::ofstream& f, uint16_t v) { f.put(char(v)); f.put(char(v >> 8)); }

bool writeWav(const std::string& path, const Buffer& b) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  uint32_t data = uint32_t(b.size() * 2);
  // The RIFF size leaves out its own first 8 bytes, hence 36 of the 44 header bytes.
  f.write("RIFF", 4); put32(f, 36 + data); f.write("WAVE", 4);
  f.write("fmt ", 4); put32(f, 16); put16(f, 1); put16(f, 1); put32(f, kRate); put32(f, kRate * 2); put16(f, 2); put16(f, 16);
  f.write("data", 4); put32(f, data);
  for (float v : b) put16(f, uint16_t(int16_t(std::lround(std::clamp(v, -1.f, 1.f) * 32767))));
  return bool(f);
}

}  // namespace soundgen
