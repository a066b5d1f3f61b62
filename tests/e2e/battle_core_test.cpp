// The battle core through the real program: scripted starts, banners, the tutorial, the
// settings dialog, a night's first second and the saves carried between runs.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/nightwall_process.h"

using nlohmann::json;
using test_support::runNightwall;
using test_support::TempDir;

namespace {

// The name comes without its extension: "core_night" runs scenarios/core_night.txt. The seed is
// fixed so that runs repeat, while the save folder belongs to the caller, who can hand the same
// one to a second run.
test_support::ProcessResult runScenario(const std::string& name, const TempDir& save) {
  return runNightwall({"--headless", "--script", std::string(NIGHTWALL_TEST_DATA) + "/scenarios/" + name + ".txt",
                       "--seed", "3", "--save-dir", save.str()});
}

// Returns a reference into the dump, so the dump must outlive it. An absent path gives a shared
// null value, static so that the reference stays valid; callers can test it with is_null(),
// whereas reading a field such as "text" from it throws and fails the test.
const json& object(const json& dump, const std::string& path) {
  static const json missing;
  auto it = dump["objects"].find(path);
  return it == dump["objects"].end() ? missing : *it;
}

bool sawSound(const json& dump, const std::string& name) {
  for (auto& s : dump["sounds"])
    if (s == name) return true;
  return false;
}

}  // namespace

TEST(BattleCoreE2E, FirstRunThenTheNextRunOnTheSameSaves) {
  TempDir save;
  auto first = runScenario("core_first_run", save);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  auto d = first.dumps();
  // The script's dumps are read by position from here on, so a wrong count has to stop the test
  // before d[5] is touched.
  ASSERT_EQ(d.size(), 6u);

  const json& banner = d[0];
  EXPECT_EQ(banner["scene"], "Game");
  // Game time stands still while the banner is up, and again under the tutorial and the settings
  // dialog; each time the dump after it shows the scale back at 1.
  EXPECT_EQ(banner["time_scale"], 0.0);
  EXPECT_EQ(banner["game"]["day_state_index"], 10);
  // The same banner text appears in two places, and both must agree in wording, colour and
  // visibility. Daytime is green here, while the night banner in the next test is white.
  for (const char* label : {"ui_day/txt", "txt_day"}) {
    EXPECT_EQ(object(banner, label)["text"], "第1日 白天") << label;
    EXPECT_EQ(object(banner, label)["color"], json({0, 255, 0, 255})) << label;
    EXPECT_EQ(object(banner, label)["visible"], true) << label;
  }
  EXPECT_EQ(object(banner, "txt_hp")["text"], "200/200");
  EXPECT_EQ(object(banner, "img_hp")["fill"], 1.0);
  EXPECT_EQ(object(banner, "img_rou_num/txt_rou")["text"], "0");
  EXPECT_EQ(banner["game"]["game_enemy_max_num"], 5);
  EXPECT_EQ(banner["game"]["game_role_shoot_atk"], 20);
  EXPECT_TRUE(sawSound(banner, "as_fight"));

  const json& tutorial = d[1];
  EXPECT_EQ(tutorial["game"]["day_state_index"], 11);
  EXPECT_EQ(object(tutorial, "ui_day")["visible"], false);
  EXPECT_EQ(object(tutorial, "ui_teach")["visible"], true);
  EXPECT_EQ(object(tutorial, "ui_teach/img")["sprite"], "game/img_teach0");
  // The tutorial is marked as seen in the store while it is still showing. The second run below
  // depends on this mark, since it reads the same save folder.
  EXPECT_EQ(tutorial["store"]["game_teach0"], 1);
  EXPECT_EQ(tutorial["time_scale"], 0.0);
  // The rewarded video requested at scene start has loaded meanwhile.
  EXPECT_EQ(tutorial["ads"]["rewarded_loaded"], true);
  EXPECT_NE(std::find(tutorial["log"].begin(), tutorial["log"].end(), "HandleRewardBasedVideoLoaded event received"),
            tutorial["log"].end());

  EXPECT_EQ(d[2]["time_scale"], 1.0);
  EXPECT_EQ(object(d[2], "ui_teach")["visible"], false);

  const json& settings = d[3];
  EXPECT_EQ(settings["time_scale"], 0.0);
  EXPECT_EQ(object(settings, "other2_layer/set_layer/btn_press")["sprite"], "btn_on");

  // The switch has to change both the running value and the stored one; the stored one is what
  // lets the next run start muted.
  EXPECT_EQ(d[4]["main"]["is_sound"], 0);
  EXPECT_EQ(d[4]["store"]["is_sound"], 0);
  EXPECT_EQ(object(d[4], "other2_layer/set_layer/btn_press")["sprite"], "btn_off");

  EXPECT_EQ(d[5]["time_scale"], 1.0);
  // Closing removes the dialog from the scene: its path is gone from the dump, unlike ui_teach
  // above, which stays there with visible set to false.
  EXPECT_TRUE(object(d[5], "other2_layer/set_layer").is_null());

  auto second = runScenario("core_second_run", save);
  ASSERT_EQ(second.exit_code, 0) << second.err;
  auto next_dumps = second.dumps();
  ASSERT_EQ(next_dumps.size(), 1u);
  const json& next = next_dumps[0];
  // This is the state in which the first run showed its tutorial. Now the mark in the store keeps
  // the panel hidden and time running.
  EXPECT_EQ(next["game"]["day_state_index"], 11);
  EXPECT_EQ(object(next, "ui_teach")["visible"], false);
  EXPECT_EQ(next["time_scale"], 1.0);
  EXPECT_EQ(next["main"]["is_sound"], 0);
  EXPECT_FALSE(sawSound(next, "as_fight"));
}

TEST(BattleCoreE2E, NightBannerBubbleFirstSpawnAndRecovery) {
  TempDir save;
  auto run = runScenario("core_night", save);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  auto d = run.dumps();
  ASSERT_EQ(d.size(), 3u);

  const json& banner = d[0];
  EXPECT_EQ(banner["game"]["day_state_index"], 0);
  EXPECT_EQ(object(banner, "ui_day/txt")["text"], "第1日 黑夜");
  EXPECT_EQ(object(banner, "ui_day/txt")["color"], json({255, 255, 255, 255}));
  EXPECT_EQ(object(banner, "img_enemy_num/txt_enemy")["text"], "5");
  EXPECT_EQ(object(banner, "sp_bg")["sprite"], "game/battle_bg1");
  EXPECT_EQ(object(banner, "sp_room")["sprite"], "game/sp_room0");

  const json& bubble = d[1];
  EXPECT_EQ(bubble["game"]["day_state_index"], 1);
  EXPECT_EQ(bubble["time_scale"], 0.0);
  EXPECT_EQ(object(bubble, "ui_talk")["visible"], true);
  EXPECT_EQ(object(bubble, "ui_talk/txt")["text"], "雜碎們，來嚐嚐我的子彈吧！");
  // No enemy has been added while the bubble holds time at 0; the next dump, with time running,
  // counts the first one.
  EXPECT_EQ(bubble["game"]["game_enemy_add_num"], 0);
  EXPECT_EQ(bubble["game"]["total_base_hp"], 150);

  const json& running = d[2];
  EXPECT_EQ(running["time_scale"], 1.0);
  EXPECT_EQ(running["game"]["game_enemy_add_num"], 1);
  // The wall recovers 10 points, from 150 to 160, and the store must hold the same figure as the
  // running game.
  EXPECT_EQ(running["game"]["total_base_hp"], 160);
  EXPECT_EQ(running["store"]["total_base_hp"], 160);
}
