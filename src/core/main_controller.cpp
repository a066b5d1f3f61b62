/*
 * Loads the title scene's settings and leaves for the battle when the start button is pressed.
 * onCreate fills the ad identifiers through initClass, then reads the sound switch and the defeat
 * counter from the store. The values are static, so they outlive the scene object.
 */
#include "core/main_controller.h"

#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "core/progress_range.h"
#include "host/base/time.h"
#include "host/services.h"
#include "host/store/key_value_store.h"

// Test identifiers: they load the simulated ads and are safe to ship in a development build.
std::string Main::korva_id = "korva-test-app";
std::string Main::korva_inser = "korva-test-interstitial";
std::string Main::korva_video = "korva-test-rewarded";
std::string Main::velto_ads = "velto-test-game";
int Main::is_sound = 1;
int Main::chaping_num = 0;

void Main::initClass() {
  static bool done = false;
  if (done) return;
  done = true;
  const std::map<std::string, std::string> config = host::loadTextSettings("config/ads.json");
  // Pairs each key with the address of the static it fills, so one loop serves all of them.
  for (auto [key, into] : {std::pair{"korva_id", &korva_id}, std::pair{"korva_inser", &korva_inser},
                           std::pair{"korva_video", &korva_video}, std::pair{"velto_ads", &velto_ads}}) {
    auto it = config.find(key);
    if (it != config.end() && !it->second.empty()) *into = it->second;
  }
}

void Main::onCreate() {
  initClass();
  host::clock().setTargetFrameRate(60);
  is_sound = host::store().get("is_sound", 1);
  chaping_num = host::store().get("chaping_num", 0);
  // Must follow the load: a saved counter of 7 becomes 1 here, while is_sound stays as stored.
  clampLoadedDefeatCount();
}

void Main::btnStart() { host::loadScene("Game"); }

void Main::describe(host::FieldVisitor& v) {
  v.field("is_sound", is_sound);
  v.field("chaping_num", chaping_num);
}
