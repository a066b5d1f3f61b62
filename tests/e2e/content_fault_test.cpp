// Broken content in a copy of the game's assets stops the game with one clear message naming
// the file and the place, in every build type, instead of a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

TEST(ContentFaultE2E, AMissingNamedPartIsReportedNotACrash) {
  TempDir assets, save;
  fs::copy(NIGHTWALL_ASSETS, assets.path, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  const fs::path scene = assets.path / "scenes" / "Game.json";
  removeChild(scene, "ui_day", "txt");

  auto r = runNightwall({"--headless", "--script", "-", "--seed", "1", "--save-dir", save.str(), "--assets",
                         assets.str()},
                        "start\npress btnStart\nwait 1\ndump\n");
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_NE(r.err.find(scene.string() + ": ui_day has no part \"txt\""), std::string::npos) << r.err;
}
