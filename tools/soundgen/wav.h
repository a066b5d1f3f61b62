// Finishing and writing a sound: soft limiting, normalising to a peak, fades, and 16-bit
// mono PCM WAV output.
#pragma once
#include <string>
#include <vector>

namespace soundgen {

using Buffer = std::vector<float>;

// Removes any constant offset with a gentle high-pass (below hearing), in time order.
void removeDc(Buffer& b);

// Scales so the loudest sample reaches `peak` (0..1), with a gentle saturation above 0.8.
void finish(Buffer& b, float peak);

// Short linear fades at both ends (for one-shots, to avoid clicks).
void fadeEnds(Buffer& b, double in_seconds, double out_seconds);

// Writes 16-bit mono PCM at kRate. Returns false if the file cannot be written.
bool writeWav(const std::string& path, const Buffer& b);

}  // namespace soundgen
