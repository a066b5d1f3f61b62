// Broken content in a copy of the game's assets stops the game with one clear message naming
// the file and the place, in every build type, instead of a crash; before anything plays
// wherever a check at start can see it.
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

// Replaces the first `from` in a content file by `to`.
void replaceIn(const fs::path& file, const std::string& from, const std::string& to) {
  std::string text = test_support::readFile(file);
  size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << file << " has no " << from;
  std::ofstream(file) << text.replace(at, from.size(), to);
}

}  // namespace

TEST(ContentFaultE2E, BrokenContentIsReportedNotACrashAndFoundAtStartWhereItCanBe) {
  struct Case {
    const char* what;
    bool found_at_start;  // refused before anything plays, or when the game reaches it
    std::function<void(const fs::path& assets)> breakIt;
    std::string message;
  };
  const Case cases[] = {
      {"a named part the day banner needs", false,
       [](const fs::path& a) { removeChild(a / "scenes" / "Game.json", "ui_day", "txt"); },
       "/scenes/Game.json: ui_day has no part \"txt\""},
      {"a sprite only the night switches to", true, [](const fs::path& a) { fs::remove(a / "game" / "sp_room0.svg"); },
       "sprite \"game/sp_room0\" that the game shows has no .svg or .png file"},
      {"a template only the night's spawner makes", true,
       [](const fs::path& a) { replaceIn(a / "Pre" / "enemy3.json", "\"type\": \"Enemy\",", "\"type\": \"Enemy\", \"sped\": 1,"); },
       "/Pre/enemy3.json: root (enemy3): components"},
      {"a template file the code names", true, [](const fs::path& a) { fs::remove(a / "Pre" / "ts_layer_get.json"); },
       "template \"Pre/ts_layer_get\": no file"},
      {"a button no code answers", true,
       [](const fs::path& a) { replaceIn(a / "scenes" / "Game.json", "\"handler\": \"btnRoom\", \"index\": 1", "\"handler\": \"btnRooms\", \"index\": 1"); },
       "/scenes/Game.json: ui_room/btn_xiu: Button: no code answers the handler \"btnRooms\""},
      {"a skeleton only the enemies use", true,
       [](const fs::path& a) { replaceIn(a / "anim" / "enemy4.json", "\"parent\": \"hip\"", "\"parent\": \"hips\""); },
       "/anim/enemy4.json"},
  };
  for (const Case& c : cases) {
    TempDir assets, save;
    fs::copy(NIGHTWALL_ASSETS, assets.path, fs::copy_options::recursive);
    c.breakIt(assets.path);
    auto r = runNightwall({"--headless", "--script", "-", "--seed", "1", "--save-dir", save.str(), "--assets",
                           assets.str()},
                          "dump\nstore game_teach0 1\nstart\npress btnStart\nwait 3\ncall initRole 1\ncall dealDay 0\nwait 1\n");
    EXPECT_EQ(r.exit_code, 1) << c.what << ": " << r.err;
    EXPECT_EQ(r.dumps().empty(), c.found_at_start) << c.what;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ": " << r.err;
    EXPECT_NE(r.err.find(assets.str()), std::string::npos) << c.what << " names the copy's file: " << r.err;
  }
}
