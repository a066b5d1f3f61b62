// cmake --install: the usual layout, and the installed program plays its own content from anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/nightwall_process.h"

namespace fs = std::filesystem;
using test_support::readFile;
using test_support::runNightwall;
using test_support::runProgram;
using test_support::TempDir;

namespace {

// Installs the build into a temporary prefix, then checks the result from outside, as files on
// disk and as a running program. SetUp repeats the install for each test, so one test may edit,
// move or strip its tree without affecting the other. The runs keep their save beside the prefix,
// not in it, so it stays put when the prefix moves.
class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prefix_ = dir_.path / "usr";
    auto r = runProgram(NIGHTWALL_CMAKE, {"--install", NIGHTWALL_BUILD_DIR, "--prefix", prefix_.string()});
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against a half-made
    // install.
    ASSERT_EQ(r.exit_code, 0) << r.out << r.err;
  }
  // A headless run of the installed program from `working_dir`; returns the title's text.
  test_support::ProcessResult playInstalled(const fs::path& prefix, const fs::path& working_dir) {
    return runProgram((prefix / "bin/nightwall").string(),
                      {"--headless", "--script", "-", "--seed", "1", "--save-dir", (dir_.path / "save").string()},
                      "wait 0.2\ndump\n", working_dir.string());
  }

  // Holds the prefix, the save and the later moved copy under one folder, since fs::rename cannot
  // move a tree across file systems.
  TempDir dir_;
  fs::path prefix_;
};

}  // namespace

TEST_F(InstallTest, LaysOutTheProgramItsContentAndItsDesktopEntry) {
  for (const char* file : {"bin/nightwall", "share/nightwall/scenes/Main.json", "share/nightwall/scenes/Game.json",
                           "share/nightwall/Pre/set_layer.json", "share/nightwall/physics_layers.json",
                           "share/nightwall/game/img_teach1.svg", "share/nightwall/sounds/as_fight.wav",
                           "share/applications/nightwall.desktop", "share/icons/hicolor/scalable/apps/nightwall.svg"})
    EXPECT_TRUE(fs::is_regular_file(prefix_ / file)) << file;
  EXPECT_NE(fs::status(prefix_ / "bin/nightwall").permissions() & fs::perms::owner_exec, fs::perms::none);

  fs::path entry = prefix_ / "share/applications/nightwall.desktop";
  auto valid = runProgram("/usr/bin/desktop-file-validate", {entry.string()});
  EXPECT_EQ(valid.exit_code, 0) << "desktop-file-validate (package desktop-file-utils): " << valid.out << valid.err;
  std::string text = readFile(entry);
  // The newlines on both sides make this match a whole line: "TryExec=nightwall" or
  // "Exec=nightwall --headless" would not pass.
  EXPECT_NE(text.find("\nExec=nightwall\n"), std::string::npos) << "launched by the installed program's name";
  EXPECT_NE(text.find("\nIcon=nightwall\n"), std::string::npos) << "shown with the installed icon's name";

  auto installed = runProgram((prefix_ / "bin/nightwall").string(), {"--version"});
  auto built = runNightwall({"--version"});
  EXPECT_EQ(installed.exit_code, 0);
  EXPECT_EQ(installed.out, built.out);
}

TEST_F(InstallTest, TheInstalledProgramPlaysItsInstalledContentFromAnyFolder) {
  // Mark the installed copy of the title scene, so a run shows whose content it read.
  fs::path title = prefix_ / "share/nightwall/scenes/Main.json";
  std::string scene = readFile(title);
  const std::string name = "\"末日圍牆\"";
  ASSERT_NE(scene.find(name), std::string::npos);
  // The quotes belong to both the searched and the new text, so the scene stays valid JSON.
  scene.replace(scene.find(name), name.size(), "\"installed copy\"");
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the program starts.
  std::ofstream(title) << scene;

  auto r = playInstalled(prefix_, "/");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  ASSERT_EQ(r.dumps().size(), 1u);
  EXPECT_EQ(r.dumps()[0]["objects"]["txt_title"]["text"], "installed copy") << "it read the installed content";

  fs::path moved = dir_.path / "elsewhere";
  fs::rename(prefix_, moved);
  r = playInstalled(moved, dir_.path);
  ASSERT_EQ(r.exit_code, 0) << "a moved prefix still finds its content: " << r.err;
  EXPECT_EQ(r.dumps().at(0)["objects"]["txt_title"]["text"], "installed copy");

  // Only the content goes; the program stays in bin, so exit code 1 comes from its own search, and
  // the error must name the moved folder.
  fs::remove_all(moved / "share/nightwall");
  r = playInstalled(moved, dir_.path);
  EXPECT_EQ(r.exit_code, 1) << "without its content it stops rather than read a source tree";
  EXPECT_NE(r.err.find("cannot find the game's assets"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find((moved / "share/nightwall").string()), std::string::npos) << r.err;
}
