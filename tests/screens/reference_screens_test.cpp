// Every screen of the game against its reference picture, rendered headless with a fixed seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "screens/picture.h"
#include "screens/shots.h"
#include "support/nightwall_process.h"

namespace {

namespace fs = std::filesystem;

// The scripts in tests/data/screens/ that play to the screens, each with its seed. Their
// pictures are compared with the PNGs of the same names there.
struct Scenario {
  const char* script;
  int seed;
};
void PrintTo(const Scenario& s, std::ostream* os) { *os << s.script << " (seed " << s.seed << ")"; }
const Scenario kScenarios[] = {
    {"title", 1},         // the title and its quit question
    {"first_day", 1},     // banners, tutorials, the shelter, its panels and dialogs, a video, the first fight
    {"second_day", 1},    // the cleared night, every service of the shelter, the reward, the settings
    {"fire_support", 6},  // mines, enemy bullets, the air strike, the boss warning, the worn wall, defeat
};

const fs::path kScreens = fs::path(NIGHTWALL_TEST_DATA) / "screens";
const fs::path kFailures = fs::path(NIGHTWALL_BUILD_DIR) / "test-output" / "screens";

// NIGHTWALL_UPDATE_REFERENCE=1 takes the pictures of this run as the new references.
bool updating() {
  const char* v = std::getenv("NIGHTWALL_UPDATE_REFERENCE");
  return v && std::string(v) == "1";
}

class ReferenceScreens : public ::testing::TestWithParam<Scenario> {};

TEST_P(ReferenceScreens, EveryShotMatchesItsReference) {
  const Scenario& scenario = GetParam();
  const std::string script = test_support::readFile(kScreens / (std::string(scenario.script) + ".txt"));
  ASSERT_FALSE(script.empty()) << "no script " << scenario.script;
  const screens::Shots shots = screens::playShots(script, scenario.seed);
  ASSERT_EQ(shots.exit_code, 0) << shots.err;
  ASSERT_EQ(shots.pictures.size(), screens::shotNames(script).size()) << shots.err;

  for (const auto& [name, picture] : shots.pictures) {
    SCOPED_TRACE(name);
    const fs::path reference_path = kScreens / (name + ".png");
    std::string error;
    if (updating()) {
      EXPECT_TRUE(screens::savePng(picture, reference_path.string(), error)) << error;
      continue;
    }
    const screens::Picture reference = screens::loadPng(reference_path.string(), error);
    if (reference.empty()) {
      ADD_FAILURE() << "no reference picture (" << error << "); NIGHTWALL_UPDATE_REFERENCE=1 writes it";
      continue;
    }
    const screens::Difference d = screens::compare(reference, picture);
    if (d.matches()) continue;
    fs::create_directories(kFailures);
    const fs::path seen = kFailures / (name + ".png"), marked = kFailures / (name + ".diff.png");
    screens::savePng(picture, seen.string(), error);
    screens::savePng(d.diff, marked.string(), error);
    ADD_FAILURE() << name << " differs from " << reference_path.string() << ": " << d.describe()
                  << "\n  this run: " << seen.string() << "\n  changes in red, failing blocks framed: " << marked.string()
                  << "\n  (a wanted change: NIGHTWALL_UPDATE_REFERENCE=1 rewrites the references)";
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, ReferenceScreens, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& info) { return std::string(info.param.script); });

// A reference that no script takes any more guards nothing: it is a screen that left the test.
TEST(ReferenceScreenFiles, EveryReferencePictureIsTakenByAScript) {
  std::set<std::string> taken;
  for (const Scenario& s : kScenarios)
    for (const std::string& name : screens::shotNames(test_support::readFile(kScreens / (std::string(s.script) + ".txt"))))
      EXPECT_TRUE(taken.insert(name).second) << name << " is taken by two scripts";
  for (const auto& entry : fs::directory_iterator(kScreens)) {
    if (entry.path().extension() != ".png") continue;
    EXPECT_TRUE(taken.count(entry.path().stem().string())) << entry.path() << " is no script's picture";
  }
}

}  // namespace
