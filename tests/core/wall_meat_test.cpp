// The wall's hit points and the meat: clamping, saving at once, the displays and the defeat
// that every change leaving the wall at 0 starts.
#include "support/core_fixture.h"
#include "host/ui/widgets.h"

namespace {

float barFill(host::SceneObject& bar) { return bar.getComponent<host::Image>()->fill; }

}  // namespace

TEST_F(CoreTest, WallChangesClampSaveAndRedraw) {
  struct Case {
    int start, change;
    std::string shown;
    float fill;
    bool defeat;
  } cases[] = {
      {180, 50, "200/200", 1.0f, false},
      {150, -50, "100/200", 0.5f, false},
      {25, -40, "0/200", 0.0f, true},
      {0, 30, "30/200", 0.15f, false},  // a gain on a broken wall is no defeat
      {0, 0, "0/200", 0.0f, true},      // but any change that leaves it at 0 is
  };
  Game& g = startGame();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.start) + " + " + std::to_string(c.change));
    Game::total_base_hp = c.start;
    g.ui_end_lose->setActive(false);
    host::clock().setTimeScale(1);
    g.addBaseHp(c.change);
    EXPECT_EQ(textAt("txt_hp"), c.shown);
    EXPECT_FLOAT_EQ(barFill(at("img_hp")), c.fill);
    EXPECT_EQ(stored("total_base_hp"), Game::total_base_hp);
    EXPECT_EQ(visible("ui_end_lose"), c.defeat);
    EXPECT_EQ(timeScale(), c.defeat ? 0 : 1);
  }
}

TEST_F(CoreTest, MeatHasNoBoundAndIsSavedAtEveryChange) {
  Game& g = startGame();
  g.addRou(50);
  EXPECT_EQ(stored("total_rou"), 50);
  g.addRou(-80);
  EXPECT_EQ(Game::total_rou, -30);
  EXPECT_EQ(stored("total_rou"), -30);
  EXPECT_EQ(textAt("img_rou_num/txt_rou"), "-30");
}

TEST_F(CoreTest, EnemyCounterShowsWhatIsLeftOfTheNight) {
  Game& g = startGame();
  g.initRole(1);
  g.dealDay(0);
  EXPECT_EQ(textAt("img_enemy_num/txt_enemy"), "5");
  g.game_kill_num += 1;
  g.refrushEnemyNum();
  EXPECT_EQ(textAt("img_enemy_num/txt_enemy"), "4");
}

TEST_F(CoreTest, HitFlashHidesAfterATenthOfAGameSecond) {
  Game& g = startGame();
  host::clock().setTimeScale(1);
  g.img_be_hit->setActive(true);
  for (int i = 0; i < 4; ++i) g.fixedTick();
  EXPECT_TRUE(g.img_be_hit->active());
  g.fixedTick();
  g.fixedTick();
  EXPECT_FALSE(g.img_be_hit->active());
  EXPECT_EQ(g.role_be_hit_time, 0);
}
