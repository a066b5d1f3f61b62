// The player's team: each member type's bonus value and texts, and the member screen with its
// selection frame, lines and counts.
#include "support/core_fixture.h"

// Types 0 to 2 are worth ten per member and types 3 and 4 one per member, so three of type 0 give
// 30 and four of type 3 give 4. An index outside 0 to 4 gives 0.
TEST_F(CoreTest, TeamValuesByMemberType) {
  Game& g = startGame();
  Game::game_team_num = {3, 2, 1, 4, 5};
  struct Case {
    int index, value;
  } cases[] = {{0, 30}, {1, 20}, {2, 10}, {3, 4}, {4, 5}, {5, 0}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(g.getTeam_value(c.index), c.value) << "member type " << c.index;
}

// The text for one member ignores the team, so type 2 reads +10% although the team has none and
// its team text reads +0%. Type 1 reads +1 per member here, while getTeam_value counts ten for
// each.
TEST_F(CoreTest, BonusTextsForOneMemberAndForTheWholeTeam) {
  Game& g = startGame();
  Game::game_team_num = {3, 2, 0, 4, 1};
  struct Case {
    int index;
    const char* one;
    const char* team;
  } cases[] = {
      {0, "基地血量+10%", "基地血量+30%"},
      {1, "基地戰鬥回血，每秒回复+1", "基地戰鬥回血，每秒回复+2"},
      {2, "打掃戰場增強+10%", "打掃戰場增強+0%"},
      {3, "提供火力支援1次", "提供火力支援4次"},
      {4, "外圍布雷1個", "外圍布雷1個"},
      {5, "", ""},
      {-1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("member type " + std::to_string(c.index));
    EXPECT_EQ(g.dealTeam_info(0, c.index), c.one);
    EXPECT_EQ(g.dealTeam_info(1, c.index), c.team);
    EXPECT_EQ(g.dealTeam_info(7, c.index), c.team) << "any type but 0 describes the team";
  }
}

TEST_F(CoreTest, MemberScreenListsTheTeamAndFramesTheSelectedType) {
  store({{"game_team_num1", 1}, {"game_team_num3", 2}});
  Game& g = startGame();
  g.btnUI(0);
  EXPECT_TRUE(visible("ui_team"));
  // The screen opens with type 0 selected. The frame moves 185 per type from there, so type 3
  // stands at -370 + 3 * 185 = 185.
  EXPECT_EQ(at("ui_team/img_select").localPosition(), host::Vec3(-370, 48, 0));
  EXPECT_EQ(textAt("ui_team/txt1"), "建築師: 基地血量+0%");
  const char* counts[] = {"x0", "x1", "x0", "x2", "x0"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(textAt("ui_team/img_role" + std::to_string(i) + "/txt_num"), counts[i]);

  struct Case {
    int index;
    float x;
    const char* line;
  } cases[] = {{1, -185, "工程師: 基地戰鬥回血，每秒回复+1"}, {4, 370, "工兵: 外圍布雷0個"}, {2, 0, "獵犬: 打掃戰場增強+0%"},
               {3, 185, "飛行員: 提供火力支援2次"}, {0, -370, "建築師: 基地血量+0%"}};
  Game::game_team_num[0] = 5;  // counts are written when the screen opens, not on selection
  for (const Case& c : cases) {
    g.btnTeam_press(c.index);
    EXPECT_EQ(at("ui_team/img_select").localPosition(), host::Vec3(c.x, 48, 0)) << "member type " << c.index;
    // The line is worked out at the moment of selection, so it already shows the five members of
    // type 0 as +50% while the count beside the picture still reads "x0".
    EXPECT_EQ(textAt("ui_team/txt1"), c.index == 0 ? "建築師: 基地血量+50%" : c.line);
  }
  EXPECT_EQ(textAt("ui_team/img_role0/txt_num"), "x0");

  // These are neither member types nor 10, the index that closes the screen, so the frame stays on
  // type 0, the last one selected.
  for (int index : {5, 9, 11, -1}) g.btnTeam_press(index);
  EXPECT_EQ(at("ui_team/img_select").localPosition(), host::Vec3(-370, 48, 0));
  EXPECT_TRUE(visible("ui_team"));
  g.btnTeam_press(10);
  EXPECT_FALSE(visible("ui_team"));
  g.btnUI(1);
  EXPECT_FALSE(visible("ui_team")) << "only index 0 opens the screen";
}
