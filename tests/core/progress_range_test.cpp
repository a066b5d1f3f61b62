// An edited or damaged save: values the game never writes are clamped into range when the
// record loads, with a warning, while every value it writes loads as it is; the wall and meat
// additions and the day's advance stop at the ends of their ranges.
#include <climits>
#include <functional>

#include "core/main_controller.h"
#include "core/progress_range.h"
#include "support/core_fixture.h"
#include "host/ui/widgets.h"

namespace {

// Starts the battle scene on chosen saved values and compares what the record holds, what the
// screen shows and what the save keeps. Each start wipes the save folder, so values from one case
// can't leak into the next, and gathers the log lines about saved values into warnings_. The later
// tests push the running game to the ends of the same ranges through its own methods.
class ProgressRangeTest : public CoreTest {
 protected:
  // A fresh save holding only these values, and the battle scene started on it.
  Game& startOn(const std::map<std::string, int>& saved) {
    // The order matters: the engine is stopped before its save folder is removed and started again
    // before the new values are stored, so nothing held by the old run returns.
    stopEngine();
    std::filesystem::remove_all(save_dir_);
    startEngine();
    store(saved);
    Game& g = startGame();
    warnings_.clear();
    // Only lines that begin with saved and a quote are kept; rfind with position 0 tests the
    // prefix alone, so other log output doesn't disturb the count of warnings.
    for (const std::string& line : engine().log().takeSinceLast())
      if (line.rfind("saved \"", 0) == 0) warnings_.push_back(line);
    return g;
  }
  float wallBar() { return at("img_hp").getComponent<host::Image>()->fill; }

  std::vector<std::string> warnings_;
};

struct Load {
  const char* key;
  int saved;
  int loaded;               // the record's value after onBegin
  // A function and not a value, because the table is built before the scene starts and the field
  // has to be read after the load.
  std::function<int()> field;
};

TEST_F(ProgressRangeTest, ValuesTheGameNeverWritesAreClampedWithAWarning) {
  // The wall's upper limit depends on the team: with nobody in slot 0 it is 200, so 999 loads as
  // 200. The other limits are fixed.
  const std::vector<Load> cases = {
      {"game_day_num", -3, 0, [] { return Game::game_day_num; }},
      {"game_day_num", INT_MAX, kMaxDayNum, [] { return Game::game_day_num; }},
      {"total_rou", -5, 0, [] { return Game::total_rou; }},
      {"total_rou", INT_MIN, 0, [] { return Game::total_rou; }},
      {"game_team_num0", -1, 0, [] { return Game::game_team_num[0]; }},
      {"game_team_num0", INT_MAX, kMaxTeamCount, [] { return Game::game_team_num[0]; }},
      {"game_team_num3", -2, 0, [] { return Game::game_team_num[3]; }},
      {"game_team_num4", 2000000000, kMaxTeamCount, [] { return Game::game_team_num[4]; }},
      {"game_weapon_level", -1, 0, [] { return Game::game_weapon_level; }},
      {"game_weapon_level", INT_MAX, kMaxWeaponLevel, [] { return Game::game_weapon_level; }},
      {"game_weapon_open0", 2, 1, [] { return Game::game_weapon_open[0]; }},
      {"game_weapon_open1", -1, 0, [] { return Game::game_weapon_open[1]; }},
      {"game_teach0", 5, 1, [] { return Game::game_teach0; }},
      {"game_teach1", -7, 0, [] { return Game::game_teach1; }},
      {"first_game", 3, 1, [] { return Game::first_game; }},
      {"total_base_hp", 999, 200, [] { return Game::total_base_hp; }},
      {"chaping_num", INT_MAX, 1, [] { return Main::chaping_num; }},
      {"chaping_num", -4, 0, [] { return Main::chaping_num; }},
  };
  for (const Load& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " = " + std::to_string(c.saved));
    startOn({{c.key, c.saved}});
    EXPECT_EQ(c.field(), c.loaded);
    // Exactly one warning, so clamping one key must not make another complain; the assertion also
    // guards the warnings_[0] reads below.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(std::string("saved \"") + c.key + "\" = " + std::to_string(c.saved)), std::string::npos)
        << warnings_[0];
    EXPECT_NE(warnings_[0].find("using " + std::to_string(c.loaded)), std::string::npos) << warnings_[0];
    EXPECT_EQ(stored(c.key), c.saved) << "loading alone never rewrites the save";
  }
}

TEST_F(ProgressRangeTest, EveryValueTheGameWritesLoadsAsItIs) {
  // The wall is stored at 200 plus 20 for each member in slot 0, its maximum for this very team,
  // so it too must load unclamped.
  const std::map<std::string, int> saved = {
      {"game_day_num", kMaxDayNum}, {"total_rou", INT_MAX},     {"game_team_num0", kMaxTeamCount},
      {"game_team_num1", 0},        {"game_team_num4", 1},      {"game_weapon_level", kMaxWeaponLevel},
      {"game_weapon_open0", 1},     {"game_weapon_open1", 0},   {"game_teach0", 1},
      {"game_teach1", 1},           {"first_game", 1},          {"total_base_hp", 200 + 20 * kMaxTeamCount},
      {"chaping_num", 1},
  };
  Game& g = startOn(saved);
  // The message reads warnings_[0] only when the expectation fails, which is when there is an
  // element to read.
  EXPECT_TRUE(warnings_.empty()) << warnings_[0];
  EXPECT_EQ(Game::game_day_num, kMaxDayNum);
  EXPECT_EQ(Game::total_rou, INT_MAX);
  EXPECT_EQ(Game::game_team_num[0], kMaxTeamCount);
  EXPECT_EQ(Game::game_weapon_level, kMaxWeaponLevel);
  EXPECT_EQ(Main::chaping_num, 1);
  // The night's numbers at the ends of the ranges are still exact.
  EXPECT_EQ(Game::total_base_max_hp, 200 + 20 * kMaxTeamCount);
  EXPECT_EQ(Game::total_base_hp, Game::total_base_max_hp);
  // These formulas are the reason the limits sit below INT_MAX: level times 10 plus 20 and day
  // times 5 plus 5 must still fit an int.
  EXPECT_EQ(g.game_role_shoot_atk, kMaxWeaponLevel * 10 + 20);
  EXPECT_EQ(g.game_enemy_max_num, kMaxDayNum * 5 + 5);
  EXPECT_EQ(textAt("txt_day"), "第" + std::to_string(kMaxDayNum + 1) + "日 白天");
  EXPECT_EQ(textAt("img_rou_num/txt_rou"), std::to_string(INT_MAX));
}

// The bar and the numbers of an edited wall read as the game would have drawn them.
TEST_F(ProgressRangeTest, WallAboveItsMaximumIsDrawnFull) {
  startOn({{"total_base_hp", 999}});
  EXPECT_EQ(textAt("txt_hp"), "200/200");
  EXPECT_FLOAT_EQ(wallBar(), 1.0f);
  // Three members in slot 0 raise the maximum to 200 + 3 * 20 = 260, so 259 is in range and is
  // drawn as stored, without a warning.
  startOn({{"total_base_hp", 259}, {"game_team_num0", 3}});
  EXPECT_TRUE(warnings_.empty());
  EXPECT_EQ(textAt("txt_hp"), "259/260");
}

// A negative wall loads as a wall at 0 would, whatever the game does with one.
TEST_F(ProgressRangeTest, NegativeWallLoadsAsAWallAtZero) {
  // The result for a stored 0 is measured first and used as the yardstick, so this test holds
  // whatever value the game gives such a wall.
  startOn({{"total_base_hp", 0}});
  const int at_zero = Game::total_base_hp;
  const std::string shown = textAt("txt_hp");
  startOn({{"total_base_hp", -50}});
  EXPECT_EQ(warnings_.size(), 1u);
  EXPECT_EQ(Game::total_base_hp, at_zero);
  EXPECT_EQ(textAt("txt_hp"), shown);
}

// A plain int sum would overflow in all three meat cases: INT_MAX - 10 plus INT_MAX has to stop at
// INT_MAX, and -10 plus INT_MIN at INT_MIN. Adding has no floor at 0; that limit applies when a
// save is loaded.
TEST_F(ProgressRangeTest, WallAndMeatAdditionsSaturate) {
  struct Case {
    int rou, add, rou_after;
  } meat[] = {
      {INT_MAX - 10, INT_MAX, INT_MAX},
      {INT_MAX, 50, INT_MAX},
      {-10, INT_MIN, INT_MIN},
  };
  Game& g = startOn({});
  for (const Case& c : meat) {
    Game::total_rou = c.rou;
    g.addRou(c.add);
    EXPECT_EQ(Game::total_rou, c.rou_after);
    EXPECT_EQ(stored("total_rou"), c.rou_after);
    EXPECT_EQ(textAt("img_rou_num/txt_rou"), std::to_string(c.rou_after));
  }

  Game::total_base_hp = 150;
  g.addBaseHp(INT_MAX);  // a heal never wraps round to a defeat
  EXPECT_EQ(textAt("txt_hp"), "200/200");
  EXPECT_FALSE(visible("ui_end_lose"));
  // From 200 the largest possible loss must stop at 0 and open the defeat panel, as an ordinary
  // breach would.
  g.addBaseHp(INT_MIN);
  EXPECT_EQ(textAt("txt_hp"), "0/200");
  EXPECT_TRUE(visible("ui_end_lose"));
}

TEST_F(ProgressRangeTest, DayStopsAdvancingAtTheLastDayThatFits) {
  // The first day takes the last step up to the limit; the second is already there and must stay,
  // in the record and in the save.
  for (int day : {kMaxDayNum - 1, kMaxDayNum}) {
    SCOPED_TRACE(day);
    Game& g = startOn({{"game_day_num", day}});
    // State 2 is the cleared night, from which closing the bubble advances the day.
    g.day_state_index = 2;
    g.btnTalkClose();
    EXPECT_EQ(Game::game_day_num, kMaxDayNum);
    EXPECT_EQ(stored("game_day_num"), kMaxDayNum);
    EXPECT_EQ(textAt("txt_day"), "第" + std::to_string(kMaxDayNum + 1) + "日 白天");
  }
}

TEST_F(ProgressRangeTest, TheShelterAtTheTopOfEveryRangeNeverOverflows) {
  Game& g = startOn({{"first_game", 1},
                     {"game_weapon_level", kMaxWeaponLevel},
                     {"total_rou", INT_MAX},
                     {"game_team_num2", kMaxTeamCount},
                     {"game_day_num", kMaxDayNum}});
  g.initRole(1);  // the last night's quota, as large as it gets
  g.btnRoom(2);
  // The price at the top level is still worked out and shown, though pressing the button must then
  // change neither level nor meat.
  EXPECT_EQ(textAt("ui_room_wp/btn_lvup0/txt"), std::to_string(kMaxWeaponLevel * 10 + 10));
  g.btnWeapon(1);
  EXPECT_EQ(Game::game_weapon_level, kMaxWeaponLevel) << "nothing is sold above the top level";
  EXPECT_EQ(Game::total_rou, INT_MAX) << "and nothing is paid";

  // Scavenging is opened by hand here, since no night has been cleared in this run.
  g.can_game_sao = true;
  g.btnRoom(4);
  // A yield that wrapped round could come out negative, which the comparison with 0 would catch.
  EXPECT_GT(g.game_sao_num, 0) << "the scavenging yield stops at the top of the range";

  // Slot 2 starts at kMaxTeamCount, so the press must leave its count unchanged both in memory and
  // in the save.
  g.search_team_index = 2;
  g.btnRoom_other(21);
  EXPECT_EQ(Game::game_team_num[2], kMaxTeamCount);
  EXPECT_EQ(stored("game_team_num2"), kMaxTeamCount);
}

}  // namespace
