// The defeat panel's layout: one revive per visit to the battle scene.
#include "support/core_fixture.h"

TEST_F(CoreTest, DefeatPanelOffersTheReviveOnlyWhileNoneWasUsed) {
  struct Case {
    int revives_used;
    bool relive_shown;
    host::Vec3 leave_at;
  } cases[] = {{0, true, {-135, -193, 0}}, {1, false, {0, -193, 0}}};
  Game& g = startGame();
  for (const Case& c : cases) {
    SCOPED_TRACE("revives used " + std::to_string(c.revives_used));
    host::clock().setTimeScale(1);
    Game::relive_count = c.revives_used;
    g.dealLose();
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(visible("ui_end_lose"));
    EXPECT_EQ(visible("ui_end_lose/btn_relive0"), c.relive_shown);
    EXPECT_TRUE(visible("ui_end_lose/btn_main"));
    EXPECT_EQ(at("ui_end_lose/btn_main").localPosition(), c.leave_at);
  }
}

TEST_F(CoreTest, ReturningToTheBattleOffersTheReviveAgain) {
  startGame();
  Game::relive_count = 1;
  engine().loadScene("Main");
  frames(1);
  startGame();
  game().dealLose();
  EXPECT_TRUE(visible("ui_end_lose/btn_relive0"));
}
