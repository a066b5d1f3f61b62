// The shelter's door and the team's bonus values.
#include "support/core_fixture.h"

TEST_F(CoreTest, ShelterOpensOnlyByDayAndLogsEveryTouch) {
  Game& g = startGame();
  engine().log().takeSinceLast();
  for (int state : {10, 0, 1, 2}) {
    g.day_state_index = state;
    g.openRoom();
    EXPECT_FALSE(visible("ui_room"));
  }
  g.day_state_index = 11;
  g.openRoom();
  EXPECT_TRUE(visible("ui_room"));
  EXPECT_EQ(engine().log().takeSinceLast(),
            (std::vector<std::string>{"day_state_index = 10", "day_state_index = 0", "day_state_index = 1",
                                      "day_state_index = 2", "day_state_index = 11"}));
}

TEST_F(CoreTest, TeamValuesByMemberType) {
  Game& g = startGame();
  Game::game_team_num = {3, 2, 1, 4, 5};
  struct Case {
    int index, value;
  } cases[] = {{0, 30}, {1, 20}, {2, 10}, {3, 4}, {4, 5}, {5, 0}, {-1, 0}};
  for (const Case& c : cases) EXPECT_EQ(g.getTeam_value(c.index), c.value) << "member type " << c.index;
}
