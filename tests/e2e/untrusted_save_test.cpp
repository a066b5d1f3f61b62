// Saves the program cannot trust, through the real binary: an edited save plays clamped into
// range with warnings in the log, and a good save in a folder that cannot be written is
// played from, reported, and left byte for byte as it was.
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/nightwall_process.h"
#include "support/immutable_flag.h"

using nlohmann::json;
using test_support::runScript;
using test_support::TempDir;
using test_support::setImmutable;

namespace {

int countLinesWith(const json& log, const std::string& part) {
  int n = 0;
  for (const auto& line : log) n += line.get<std::string>().find(part) != std::string::npos;
  return n;
}

// A save edited by hand, the battle started on it, then the largest gains a caller can ask for.
constexpr const char* kEditedSave =
    "store total_base_hp 999\nstore total_rou -40\nstore game_day_num 2147483647\nstore game_weapon_level -3\n"
    "scene Game\nframes 1\ndump\n"
    "call addRou 2147483647\ncall addBaseHp 2147483647\ndump\n";

}  // namespace

TEST(UntrustedSaveE2E, EditedValuesPlayClampedAndTheHealNeverWraps) {
  TempDir save;
  auto r = runScript(kEditedSave, save.str());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto d = r.dumps();
  ASSERT_EQ(d.size(), 2u);
  const json& loaded = d[0];
  EXPECT_EQ(loaded["objects"]["txt_hp"]["text"], "200/200");
  EXPECT_EQ(loaded["objects"]["img_hp"]["fill"], 1.0);
  EXPECT_EQ(loaded["objects"]["img_rou_num/txt_rou"]["text"], "0");
  EXPECT_EQ(loaded["objects"]["txt_day"]["text"], "第21474832日 白天");
  EXPECT_EQ(loaded["game"]["game_role_shoot_atk"], 20);
  EXPECT_EQ(loaded["game"]["game_enemy_max_num"], 107374160);
  for (const char* key : {"total_base_hp", "total_rou", "game_day_num", "game_weapon_level"})
    EXPECT_EQ(countLinesWith(loaded["log"], std::string("saved \"") + key + "\""), 1) << key << " in " << loaded["log"];

  const json& after = d[1];
  EXPECT_EQ(after["store"]["total_rou"], 2147483647);
  EXPECT_EQ(after["objects"]["txt_hp"]["text"], "200/200");
  EXPECT_EQ(after["objects"]["ui_end_lose"]["visible"], false);
}

TEST(UntrustedSaveE2E, GoodSaveInAnImmutableFolderIsPlayedFromAndLeftAsItWas) {
  TempDir root;
  const std::string dir = root.str() + "/saves";
  ASSERT_EQ(runScript("store total_rou 75\nstore game_day_num 2\n", dir).exit_code, 0);
  const std::string db = dir + "/nightwall.db";
  const std::string before = test_support::readFile(db);
  if (!setImmutable(dir, true)) GTEST_SKIP() << "the immutable flag cannot be set here (needs root on ext4 or alike)";
  auto r = runScript("scene Game\nframes 1\ncall addRou 5\ndump\n", dir);
  setImmutable(dir, false);

  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.err.find("its progress was read from a copy"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("saves will not persist this session"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("not a valid Nightwall save"), std::string::npos) << r.err;
  auto d = r.dumps();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0]["game"]["total_rou"], 80);
  EXPECT_EQ(d[0]["objects"]["txt_day"]["text"], "第3日 白天");
  std::vector<std::string> files;
  for (auto& entry : std::filesystem::directory_iterator(dir)) files.push_back(entry.path().filename().string());
  EXPECT_EQ(files, std::vector<std::string>{"nightwall.db"});
  EXPECT_EQ(test_support::readFile(db), before);
}
