// Sound through SDL2_mixer: 44.1 kHz stereo, 24 channels, each clip's WAV loaded once.
// Handles name one play, so a finished sound's handle never stops or reports a later sound
// that happens to reuse its mixer channel.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

#include "host/audio/audio_source.h"

struct Mix_Chunk;

namespace host {

class MixerAudio : public AudioDevice {
 public:
  // Finds the WAV file of a clip ("sounds/as_fight"); empty when there is none.
  using ClipFile = std::function<std::string(const std::string& clip)>;
  static constexpr int kChannels = 24;

  // Opens the sound device; null with SDL's reason when there is none.
  static std::unique_ptr<MixerAudio> open(ClipFile clip_file, std::string& error);
  ~MixerAudio() override;

  int play(const std::string& source_name, const std::string& clip, bool loop, float volume) override;
  void stop(int handle) override;
  bool playing(int handle) const override;
  // Holds every sound where it is (the game went to the background), or lets them go on.
  void pauseAll(bool paused);

 private:
  explicit MixerAudio(ClipFile clip_file) : clip_file_(std::move(clip_file)) {}
  Mix_Chunk* chunk(const std::string& clip);
  bool current(int handle) const;

  ClipFile clip_file_;
  std::unordered_map<std::string, Mix_Chunk*> chunks_;  // null: the clip cannot be loaded
  int owner_[kChannels] = {};  // the handle of the play on each channel
  int next_play_ = 1;
};

}  // namespace host
