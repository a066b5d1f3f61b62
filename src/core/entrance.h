// How an interface panel arrives each time it comes into view: a sound through the sound
// switch, and a pop from `pop_from` times its own size back to it over `pop_seconds` real
// seconds, so it reads as arriving even while the game is paused behind it.
#pragma once
#include <vector>

#include "core/show_watch.h"
#include "host/audio/audio_source.h"
#include "host/component.h"
#include "host/component_ref.h"
#include "host/fields.h"
#include "host/math.h"

class Entrance : public host::Component {
 public:
  host::Ref<host::AudioSource> sound;  // optional
  std::vector<float> pop_from{1, 1};   // x and y scale of the first frame, relative to its own
  float pop_seconds = 0.22f;

  void onCreate() override;
  void frameTick() override;
  void describe(host::FieldVisitor& v) override;

 private:
  ShowWatch watch_;
  host::Vec3 rest_scale_{1, 1, 1};
};
