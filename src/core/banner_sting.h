// The sound of the day and night banner (ui_day): a bright call as the day begins, a low
// horn as the night does, each time the banner comes into view.
#pragma once

#include "core/show_watch.h"
#include "host/audio/audio_source.h"
#include "host/component.h"
#include "host/component_ref.h"
#include "host/fields.h"

class BannerSting : public host::Component {
 public:
  host::Ref<host::AudioSource> day_sound, night_sound;

  void frameTick() override;
  void describe(host::FieldVisitor& v) override;

 private:
  ShowWatch watch_;
};
