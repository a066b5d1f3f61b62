// A whole day in the shelter and a night lost twice, played on the real binary through the
// scenario scripts in tests/data/scenarios.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/nightwall_process.h"

using nlohmann::json;

namespace {

// The exit code is checked with EXPECT because ASSERT can't be used in a function that returns a
// value. A failed run therefore still hands back its dumps, and callers must assert their number
// before indexing them. The scenario name includes its extension here.
std::vector<json> play(const std::string& scenario, const test_support::TempDir& save) {
  std::string script = test_support::readFile(std::string(NIGHTWALL_TEST_DATA) + "/scenarios/" + scenario);
  auto run = test_support::runScript(script, save.str());
  EXPECT_EQ(run.exit_code, 0) << run.err;
  return run.dumps();
}

// The path must be in the dump: operator[] on a const json neither adds nor checks a missing key.
// Hidden objects can be looked up too, as the visible checks below do.
const json& object(const json& dump, const std::string& path) { return dump["objects"][path]; }

bool has(const json& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

TEST(DayAndDefeatE2E, ADayUsingEveryServiceSetsUpTheNextNight) {
  test_support::TempDir save;
  auto d = play("day_full.txt", save);
  ASSERT_EQ(d.size(), 9u);

  ASSERT_EQ(d[0]["game"]["day_state_index"], 2) << "the first night is cleared";
  // The damage taken during the night isn't pinned to a number, so the later wall figures are
  // measured from this one. A wall left at 150, for example, is expected at 200 after the repair
  // and as "200/220" the next night.
  const int wall_after_night = d[0]["game"]["total_base_hp"];
  ASSERT_LE(wall_after_night, 150);

  const json& inside = d[1];
  EXPECT_EQ(inside["game"]["day_state_index"], 11);
  EXPECT_TRUE(object(inside, "ui_room")["visible"].get<bool>());
  for (const char* service : {"ui_room/btn_xiu", "ui_room/btn_lvup", "ui_room/btn_search", "ui_room/btn_dasao"})
    EXPECT_TRUE(object(inside, service)["visible"].get<bool>()) << service;
  EXPECT_TRUE(has(inside["sounds"], "as_room"));

  EXPECT_EQ(d[2]["store"]["total_base_hp"], wall_after_night + 50);
  // A service that has been used turns inactive; the same is checked for the clean-up and the
  // search once each is done.
  EXPECT_FALSE(object(d[2], "ui_room/btn_xiu")["active"].get<bool>());
  EXPECT_EQ(object(d[2], "ui_room_sao/img1/txt")["text"], "+5");
  EXPECT_EQ(object(d[2], "ui_room_sao/txt0")["text"], "獵犬加成 +0%");

  // From here total_rou can be followed from dump to dump: 65 after the clean-up's 5, 15 after the
  // recruit, 5 after the first weapon level, 55 after the video's 50, and 35 at night after the
  // second level's price of 20.
  EXPECT_EQ(d[3]["store"]["total_rou"], 65);
  EXPECT_EQ(object(d[3], "other2_layer/ts_layer_get/txt")["text"], "+ 5");
  EXPECT_FALSE(object(d[3], "ui_room/btn_dasao")["active"].get<bool>());

  EXPECT_TRUE(object(d[4], "ui_room_search")["visible"].get<bool>());
  // Index 0 picks the architect, and the same number returns in the key game_team_num0 once he has
  // joined.
  EXPECT_EQ(d[4]["game"]["search_team_index"], 0);
  EXPECT_EQ(object(d[4], "ui_room_search/txt_name")["text"], "建築師");
  EXPECT_EQ(object(d[4], "ui_room_search/img_head")["sprite"], "game/img_head0");
  EXPECT_EQ(object(d[4], "ui_room_search/txt_info")["text"], "基地血量+10%");

  EXPECT_EQ(d[5]["store"]["game_team_num0"], 1);
  EXPECT_EQ(d[5]["store"]["total_rou"], 15);
  EXPECT_EQ(object(d[5], "other2_layer/ts_layer/txt")["text"], "建築師 加入队伍");
  EXPECT_FALSE(object(d[5], "ui_room/btn_search")["active"].get<bool>());

  EXPECT_EQ(d[6]["store"]["game_weapon_level"], 1);
  EXPECT_EQ(d[6]["store"]["total_rou"], 5);
  EXPECT_EQ(object(d[6], "ui_room_wp/txt_lv0")["text"], "Lv.1");
  EXPECT_EQ(object(d[6], "ui_room_wp/btn_lvup0/txt")["text"], "20");
  // The next level costs 20 and only 5 are left, so the purchase is turned down: the level stays
  // at 1 and the notice says there isn't enough.
  EXPECT_EQ(object(d[6], "other2_layer/ts_layer2/txt")["text"], "數量不夠");

  EXPECT_EQ(d[7]["store"]["total_rou"], 55);
  EXPECT_EQ(d[7]["ads"]["shown"]["rewarded"], 1);
  EXPECT_EQ(object(d[7], "other2_layer/ts_layer_get/txt")["text"], "+ 50");
  EXPECT_TRUE(has(d[7]["sounds"], "as_room")) << "the shelter music after the video";

  const json& night = d[8];
  EXPECT_EQ(night["game"]["day_state_index"], 1);
  EXPECT_EQ(night["game"]["game_enemy_max_num"], 10);
  // The architect's 10% is added to a full wall of 200, which gives 220. Only the maximum grows;
  // the wall's current points stay as the repair left them, as the txt_hp check shows.
  EXPECT_EQ(night["game"]["total_base_max_hp"], 220) << "the architect recruited by day";
  EXPECT_EQ(night["game"]["game_role_shoot_atk"], 40) << "the gun's level 2";
  EXPECT_EQ(night["store"]["game_weapon_level"], 2);
  EXPECT_EQ(night["store"]["total_rou"], 35);
  EXPECT_EQ(object(night, "txt_hp")["text"].get<std::string>(), std::to_string(wall_after_night + 50) + "/220");
  EXPECT_FALSE(object(night, "ui_room")["visible"].get<bool>());
}

TEST(DayAndDefeatE2E, ANightLostTwiceRevivesOnceThenGoesBackToTheTitle) {
  test_support::TempDir save;
  auto d = play("defeat_revive.txt", save);
  ASSERT_EQ(d.size(), 4u);

  const json& lost = d[0];
  EXPECT_TRUE(object(lost, "ui_end_lose")["visible"].get<bool>());
  EXPECT_EQ(lost["time_scale"], 0.0);
  EXPECT_EQ(lost["store"]["total_base_hp"], 0);
  // The first defeat only raises this counter and shows no interstitial. The second one, in dump
  // 2, brings up the ad and sets the counter back to 0.
  EXPECT_EQ(lost["store"]["chaping_num"], 1);
  EXPECT_EQ(lost["ads"]["shown"]["interstitial"], 0);
  EXPECT_TRUE(object(lost, "ui_end_lose/btn_relive0")["visible"].get<bool>());
  // With the revive button on offer the title button stands to the left at x -135; after the
  // second defeat the revive button is hidden and the title button moves to the middle, x 0.
  EXPECT_EQ(object(lost, "ui_end_lose/btn_main")["pos"], json::array({-135.0, -193.0, 0.0}));

  const json& revived = d[1];
  EXPECT_FALSE(object(revived, "ui_end_lose")["visible"].get<bool>());
  EXPECT_EQ(revived["time_scale"], 1.0);
  EXPECT_EQ(revived["game"]["relive_count"], 1);
  // Reviving restores the stored wall from 0 to 200 and keeps the night's state, so play resumes
  // and the night doesn't start over.
  EXPECT_EQ(revived["store"]["total_base_hp"], 200);
  EXPECT_EQ(revived["game"]["day_state_index"], 1) << "the same night goes on";
  EXPECT_TRUE(has(revived["sounds"], "as_fight")) << "the battle music after the revive video";

  const json& again = d[2];
  EXPECT_TRUE(object(again, "ui_end_lose")["visible"].get<bool>());
  EXPECT_FALSE(object(again, "ui_end_lose/btn_relive0")["visible"].get<bool>());
  EXPECT_EQ(object(again, "ui_end_lose/btn_main")["pos"], json::array({0.0, -193.0, 0.0}));
  EXPECT_EQ(again["ads"]["showing"], "interstitial");
  EXPECT_EQ(again["store"]["chaping_num"], 0);

  const json& title = d[3];
  EXPECT_EQ(title["scene"], "Main");
  EXPECT_EQ(title["time_scale"], 1.0);
  // The lost wall isn't carried back to the title: the store holds 200 again, not the 0 of the
  // defeat, so the next game doesn't begin with a fallen wall.
  EXPECT_EQ(title["store"]["total_base_hp"], 200);
  EXPECT_EQ(title["store"]["chaping_num"], 0);
  // The counter lives both in the store and in the running program, and the two must agree after
  // the scene change.
  EXPECT_EQ(title["main"]["chaping_num"], 0);
}

}  // namespace
