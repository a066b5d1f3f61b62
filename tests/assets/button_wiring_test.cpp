// No dead control: every button of every scene and template is wired to a
// handler the game registers, with an index that handler acts on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "core/register_game.h"
#include "host/bindings.h"

namespace {

namespace fs = std::filesystem;

// The indices each handler acts on; a handler missing here reads no index.
const std::map<std::string, std::set<int>> kActingIndices = {
    {"btnRoom", {0, 1, 2, 3, 4}},
    {"btnRoom_other", {0, 1, 2, 10, 11, 20, 21, 22}},
    {"btnWeapon", {0, 1, 10, 11}},
    {"btnTeam_press", {0, 1, 2, 3, 4, 10}},
    {"btnUI", {0}},
    {"btnMain", {2}},
    {"btnSkill", {0}},
    {"btnPress", {0, 1}},
    {"btnQuit", {0, 1, 2}},
    {"btnHelpOpen_video", {0}},
};

// Calls fn(path of the object, button component) for every Button in an object tree.
template <class Fn>
void forEachButton(const nlohmann::json& object, const std::string& path, Fn&& fn) {
  const std::string here = path + "/" + object.value("name", object.value("template", std::string("?")));
  for (const nlohmann::json& c : object.value("components", nlohmann::json::array()))
    if (c.value("type", "") == "Button") fn(here, c);
  for (const nlohmann::json& child : object.value("children", nlohmann::json::array())) forEachButton(child, here, fn);
}

TEST(ButtonWiring, EveryButtonCallsARegisteredHandlerWithAnIndexItActsOn) {
  registerGame();
  const host::Handlers& handlers = host::Handlers::instance();
  int buttons = 0;
  for (const char* folder : {"scenes", "Pre"}) {
    for (const auto& entry : fs::directory_iterator(fs::path(NIGHTWALL_ASSETS) / folder)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path());
      const nlohmann::json doc = nlohmann::json::parse(in);
      const nlohmann::json roots = doc.contains("objects") ? doc["objects"] : nlohmann::json::array({doc});
      const std::string file = std::string(folder) + "/" + entry.path().filename().string();
      for (const nlohmann::json& root : roots) {
        forEachButton(root, file, [&](const std::string& where, const nlohmann::json& button) {
          ++buttons;
          const std::string handler = button.value("handler", "");
          EXPECT_TRUE(handlers.has(handler)) << where << ": no handler \"" << handler << "\"";
          auto acting = kActingIndices.find(handler);
          if (acting == kActingIndices.end()) return;
          EXPECT_TRUE(acting->second.count(button.value("index", 0)))
              << where << ": " << handler << " does nothing with index " << button.value("index", 0);
        });
      }
    }
  }
  EXPECT_GE(buttons, 40) << "the scan found the game's buttons (40 when this was written)";
}

}  // namespace
