// By day the gunner walks into the shelter, which opens its room menu; the leave button
// starts the night. Played on the real binary.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/nightwall_process.h"

using test_support::runScript;
using test_support::TempDir;

namespace {

// Drives the real program with text scripts and reads its state from the JSON dumps they ask for.
// The first test follows one visit in order, so each dump's checks rest on all the input before
// it; the second calls the door directly, before the day has begun. Log and sound entries are
// compared whole, so a partial match counts as absent.
bool has(const nlohmann::json& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

TEST(ShelterDoor, WalkingInByDayOpensTheRoomsAndLeavingStartsTheNight) {
  TempDir save;
  auto r = runScript(
      "store game_teach0 1\n"
      "press btnStart\n"
      "wait 2.5\n"     // the day banner, then the day
      "dump\n"
      "stick 0 1\n"    // straight up into the shelter's door
      "wait 2\n"
      "release\n"
      "wait 0.1\n"
      "dump\n"
      "press btnRoom 0\n"
      "dump\n"
      "wait 2.2\n"
      "dump\n",
      save.str());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto d = r.dumps();
  // In script order: 0 is the day before walking, 1 the open room menu, 2 straight after the leave
  // button, 3 after another 2.2 s.
  ASSERT_EQ(d.size(), 4u);

  EXPECT_EQ(d[0]["game"]["day_state_index"], 11);
  EXPECT_FALSE(d[0]["objects"]["ui_room"]["visible"].get<bool>());

  const auto& inside = d[1];
  EXPECT_TRUE(inside["objects"]["ui_room"]["visible"].get<bool>());
  EXPECT_TRUE(has(inside["log"], "day_state_index = 11")) << inside["log"];
  EXPECT_EQ(inside["store"]["first_game"], 1);
  EXPECT_FALSE(inside["objects"]["ui_room/btn_xiu"]["active"].get<bool>()) << "nothing to repair on the first visit";
  EXPECT_FALSE(inside["objects"]["ui_room/btn_dasao"]["active"].get<bool>());
  EXPECT_TRUE(inside["objects"]["ui_room/btn_lvup"]["active"].get<bool>());
  EXPECT_TRUE(has(inside["sounds"], "as_room"));

  const auto& leaving = d[2];
  EXPECT_FALSE(leaving["objects"]["ui_room"]["visible"].get<bool>());
  EXPECT_TRUE(has(leaving["log"], "room = 0"));
  EXPECT_EQ(leaving["game"]["day_state_index"], 0) << "the night banner";
  EXPECT_EQ(leaving["game"]["game_enemy_max_num"], 5);
  // Game time stands still here, yet the next dump has moved on to state 1, so the banner cannot
  // wait on scaled time.
  EXPECT_EQ(leaving["time_scale"], 0.0);
  EXPECT_TRUE(has(leaving["sounds"], "as_fight"));
  EXPECT_EQ(leaving["objects"]["sp_layer/sp_role"]["world"][0], 0.0) << "the gunner is back at the start";

  EXPECT_EQ(d[3]["game"]["day_state_index"], 1) << "the night, with its opening bubble";
  EXPECT_TRUE(d[3]["objects"]["ui_talk"]["visible"].get<bool>());
}

TEST(ShelterDoor, TheDoorStaysShutOutsideTheDay) {
  TempDir save;
  // After 0.5 s the state is still 10, not the day's 11, and the direct call leaves out the walk
  // to the door.
  auto r = runScript("store game_teach0 1\npress btnStart\nwait 0.5\ncall openRoom\ndump\n", save.str());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto d = r.dumps();
  ASSERT_EQ(d.size(), 1u);
  EXPECT_TRUE(has(d[0]["log"], "day_state_index = 10"));
  EXPECT_FALSE(d[0]["objects"]["ui_room"]["visible"].get<bool>());
  // A real visit stores first_game as 1, so the missing key shows that the refused call saved
  // nothing.
  EXPECT_EQ(d[0]["store"].count("first_game"), 0u);
}

}  // namespace
