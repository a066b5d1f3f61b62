// The title scene's controller: the ad services' identifiers, the sound switch and the
// interstitial counter that both scenes read, and the start button into the battle.
#pragma once
#include <string>

#include "host/component.h"
#include "host/fields.h"

class Main : public host::Component {
 public:
  // Deployment configuration of the two ad services (set by initClass, never logged).
  static std::string korva_id, korva_inser, korva_video, velto_ads;
  // 1 = sound on, 0 = sound off; any other stored value keeps everything silent.
  static int is_sound;
  // Defeats since the last interstitial.
  static int chaping_num;

  // Reads the ad identifiers once per process from assets/config/ads.json; a missing file
  // or an empty identifier keeps the built-in test value, a malformed file is a content fault.
  static void initClass();

  void onCreate() override;
  void btnStart();
  void describe(host::FieldVisitor& v) override;
};
