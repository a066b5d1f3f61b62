// Broken content in a copy of the game's assets stops the game with one clear message naming
// the file and the place, in every build type, instead of a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "support/nightwall_process.h"

namespace fs = std::filesystem;
using test_support::runNightwall;
using test_support::TempDir;

namespace {

// Removes the child `child` of the top-level object `parent` from a scene file.
void removeChild(const fs::path& scene_file, const std::string& parent, const std::string& child) {
  nlohmann::json scene = nlohmann::json::parse(std::ifstream(scene_file));
  for (auto& object : scene["objects"]) {
    if (object.value("name", "") != parent) continue;
    auto& kids = object["children"];
    for (auto it = kids.begin(); it != kids.end(); ++it)
      if (it->value("name", "") == child) {
        kids.erase(it);
        std::ofstream(scene_file) << scene.dump(2);
        return;
      }
  }
  FAIL() << scene_file << " has no " << parent << "/" << child;
}

}  // namespace

TEST(ContentFaultE2E, BrokenContentIsReportedNotACrash) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& assets)> breakIt;
    std::string message;  // relative to the copy's folder
  };
  const Case cases[] = {
      {"a named part the day banner needs",
       [](const fs::path& a) { removeChild(a / "scenes" / "Game.json", "ui_day", "txt"); },
       "/scenes/Game.json: ui_day has no part \"txt\""},
      {"a sprite only the night switches to", [](const fs::path& a) { fs::remove(a / "game" / "sp_room0.svg"); },
       "/scenes/Game.json: sp_room: SpriteRenderer: missing resource sprite \"game/sp_room0\""},
  };
  for (const Case& c : cases) {
    TempDir assets, save;
    fs::copy(NIGHTWALL_ASSETS, assets.path, fs::copy_options::recursive);
    c.breakIt(assets.path);
    auto r = runNightwall({"--headless", "--script", "-", "--seed", "1", "--save-dir", save.str(), "--assets",
                           assets.str()},
                          "store game_teach0 1\nstart\npress btnStart\nwait 3\ncall initRole 1\ncall dealDay 0\nwait 1\n");
    EXPECT_EQ(r.exit_code, 1) << c.what << ": " << r.err;
    EXPECT_NE(r.err.find(assets.str() + c.message), std::string::npos) << c.what << ": " << r.err;
  }
}
