// Sound output that plays nothing: the headless build, or a window without an audio device.
#pragma once
#include <set>

#include "host/audio/audio_source.h"

namespace host {

class SilentAudio : public AudioDevice {
 public:
  int play(const std::string&, const std::string&, bool loop, float) override {
    int ch = next_++;
    if (loop) looping_.insert(ch);
    return ch;
  }
  void stop(int channel) override { looping_.erase(channel); }
  // A looping clip plays until stopped; a one-shot counts as finished at once.
  bool playing(int channel) const override { return looping_.count(channel) > 0; }

 private:
  int next_ = 0;
  std::set<int> looping_;
};

}  // namespace host
