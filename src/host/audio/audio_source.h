// A sound on a scene object (music loop or effect). play() starts it from the beginning;
// the window build plays through SDL2_mixer, the headless build records each start by name.
#pragma once
#include <string>

#include "host/component.h"
#include "host/object_handle.h"

namespace host {

class AudioSource : public Component {
 public:
  std::string clip;   // resource path, "sounds/as_fight" -> assets/sounds/as_fight.wav
  bool loop = false;
  float volume = 1;

  void play();
  void stop();
  bool isPlaying() const;

  void describe(FieldVisitor& v) override;
  void onDestroyed() override;
  std::string missingResource() const override;

  int channel = -1;  // the audio device's handle while playing
};

// The machine's sound output. The headless one plays nothing and only records.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  // Starts a clip; returns a channel handle (>= 0) or -1 when nothing can play.
  virtual int play(const std::string& source_name, const std::string& clip, bool loop, float volume) = 0;
  virtual void stop(int channel) = 0;
  virtual bool playing(int channel) const = 0;
};

// Game code holds sources by handle without seeing the scene object; the handle's lookup is
// compiled once, in audio_source.cpp.
extern template class Ref<AudioSource>;

}  // namespace host
