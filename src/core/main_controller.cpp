#include "core/main_controller.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "host/engine.h"

// Test identifiers: they load the simulated ads and are safe to ship in a development build.
std::string Main::korva_id = "korva-test-app";
std::string Main::korva_inser = "korva-test-interstitial";
std::string Main::korva_video = "korva-test-rewarded";
std::string Main::velto_ads = "velto-test-game";
int Main::is_sound = 1;
int Main::chaping_num = 0;

namespace {

// Takes one identifier from the config when it is a non-empty text; otherwise keeps the default.
void takeIdentifier(const nlohmann::json& doc, const char* key, std::string& into) {
  auto it = doc.find(key);
  if (it != doc.end() && it->is_string() && !it->get<std::string>().empty()) into = it->get<std::string>();
}

}  // namespace

void Main::initClass() {
  static bool done = false;
  if (done) return;
  done = true;
  const std::string file = host::engine().assetPath("config/ads.json");
  std::ifstream in(file);
  if (!in) return;
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (!doc.is_object()) {
    host::debugLog().write(file + ": not a JSON object; using the built-in test ad identifiers");
    return;
  }
  takeIdentifier(doc, "korva_id", korva_id);
  takeIdentifier(doc, "korva_inser", korva_inser);
  takeIdentifier(doc, "korva_video", korva_video);
  takeIdentifier(doc, "velto_ads", velto_ads);
}

void Main::onCreate() {
  initClass();
  host::clock().setTargetFrameRate(60);
  is_sound = host::store().get("is_sound", 1);
  chaping_num = host::store().get("chaping_num", 0);
}

void Main::btnStart() { host::engine().loadScene("Game"); }

void Main::describe(host::FieldVisitor& v) {
  v.field("is_sound", is_sound);
  v.field("chaping_num", chaping_num);
}
