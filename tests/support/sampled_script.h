// Turns a scenario's waits into short steps with a dump after each, so an end-to-end test can
// follow the game through time without writing hundreds of dump lines by hand.
#pragma once
#include <cmath>
#include <sstream>
#include <string>

namespace test_support {

// The script with every `wait S` replaced by `frames N` + `dump` pairs, N = frames_per_sample
// (the remainder of a wait passes without a dump); other lines stay as they are.
inline std::string sampled(const std::string& script, int frames_per_sample) {
  std::istringstream in(script);
  std::ostringstream out;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string cmd;
    double seconds = 0;
    if (words >> cmd && cmd == "wait" && words >> seconds) {
      int frames = static_cast<int>(std::lround(seconds * 60));
      for (; frames >= frames_per_sample; frames -= frames_per_sample)
        out << "frames " << frames_per_sample << "\ndump\n";
      if (frames > 0) out << "frames " << frames << "\n";
    } else {
      out << line << "\n";
    }
  }
  return out.str();
}

}  // namespace test_support
