// Where the program finds its content: --assets, the build's source tree, the installed copy.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "host/app/asset_location.h"

namespace fs = std::filesystem;

namespace {

// Lays out a scratch folder tree with an installed copy, a source tree, a build folder and a few
// others, then points an AssetSearch at parts of it and checks which folder findAssets picks or
// what its error says. The constructor rebuilds the tree for each test and the destructor removes
// it, so a test may rename folders freely.
struct AssetLocationTest : ::testing::Test {
  AssetLocationTest() {
    root = fs::temp_directory_path() / ("nightwall-assets-" + std::to_string(::getpid()));
    // A leftover tree under the same process id would otherwise make creating the symlink below
    // fail, since its name would already exist.
    fs::remove_all(root);
    for (const char* dir : {"prefix/bin", "prefix/share/nightwall/scenes", "src/assets/scenes", "build", "custom/scenes",
                            "bare", "moved/bin"})
      fs::create_directories(root / dir);
    std::ofstream(root / "prefix/share/nightwall/scenes/Main.json") << "{}";
    std::ofstream(root / "src/assets/scenes/Main.json") << "{}";
    fs::create_directory_symlink(root / "build", root / "build_link");
  }
  ~AssetLocationTest() override { fs::remove_all(root); }
  std::string at(const char* relative) const { return (root / relative).string(); }
  fs::path root;
};

}  // namespace

TEST_F(AssetLocationTest, EachProgramFindsItsOwnContentOrSaysWhereItLooked) {
  struct Case {
    const char* what;
    const char* flag;     // relative to the test folder, or empty
    const char* program;  // the running program's folder
    const char* found;    // the folder expected, or empty for an error
    std::string error_has;
  };
  const Case cases[] = {
      {"an installed copy plays the content installed with it", "", "prefix/bin", "prefix/share/nightwall", ""},
      {"a build plays the source tree", "", "build", "src/assets", ""},
      {"a build reached through a link is still the build", "", "build_link", "src/assets", ""},
      {"a copy elsewhere never reaches into the source tree", "", "moved/bin", "", "moved/share/nightwall holds no scenes/Main.json"},
      {"--assets is played as given", "custom", "prefix/bin", "custom", ""},
      {"--assets naming no folder", "nowhere", "prefix/bin", "", "nowhere: no such folder"},
      {"--assets naming a folder without scenes", "bare", "prefix/bin", "", "bare: not a content folder (it has no scenes/ folder)"},
  };
  for (const Case& c : cases) {
    host::AssetSearch search;
    // An empty flag must stay empty: at("") would give the root folder's path instead.
    search.flag = *c.flag ? at(c.flag) : "";
    search.program_dir = at(c.program);
    // Relative to the program's folder: from prefix/bin it leads to prefix/share/nightwall, from
    // moved/bin to moved/share/nightwall, which the constructor never creates.
    search.installed = "../share/nightwall";
    search.build_dir = at("build");
    search.source_assets = at("src/assets");
    std::string error;
    std::optional<std::string> found = host::findAssets(search, error);
    if (*c.found) {
      ASSERT_TRUE(found) << c.what << ": " << error;
      // Compares the folders themselves, not their spelling, so a path that still contains ".."
      // passes.
      EXPECT_TRUE(fs::equivalent(*found, at(c.found))) << c.what << ": " << *found;
    } else {
      EXPECT_FALSE(found) << c.what;
      EXPECT_NE(error.find(c.error_has), std::string::npos) << c.what << ": " << error;
    }
  }
}

TEST_F(AssetLocationTest, ABuildWhoseSourceTreeMovedSaysSo) {
  // The build folder stays put, so the program still runs from build_dir while source_assets names
  // a folder that is gone.
  fs::rename(root / "src", root / "src_moved");
  host::AssetSearch search;
  search.program_dir = at("build");
  search.installed = "../share/nightwall";
  search.build_dir = at("build");
  search.source_assets = at("src/assets");
  std::string error;
  EXPECT_FALSE(host::findAssets(search, error));
  EXPECT_NE(error.find(at("src/assets")), std::string::npos) << error;
  EXPECT_NE(error.find("--assets"), std::string::npos) << error;
}
