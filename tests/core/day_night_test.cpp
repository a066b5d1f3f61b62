// The day and night cycle: banners in real seconds while game time stands still, the
// night's timers in game seconds, the clear delay, bubbles, tutorials and the day count.
#include "support/core_fixture.h"
#include "host/ui/widgets.h"

namespace {

// Saved progress of a player who has seen both tutorials.
const std::map<std::string, int> kTutorialsSeen{{"game_teach0", 1}, {"game_teach1", 1}};

}  // namespace

TEST_F(CoreTest, BannersLastTwoRealSecondsWithoutAnyFixedTick) {
  store(kTutorialsSeen);
  Game& g = startGame();
  // The hit flash is the one thing a fixed tick does in every state: it must not fade.
  g.img_be_hit->setActive(true);
  frames(116);
  EXPECT_EQ(g.day_state_index, 10);
  EXPECT_TRUE(g.img_be_hit->active());
  EXPECT_EQ(g.role_be_hit_time, 0);
  frames(6);
  EXPECT_EQ(g.day_state_index, 11);
  EXPECT_EQ(timeScale(), 1);
  frames(12);
  EXPECT_FALSE(g.img_be_hit->active());

  g.initRole(1);
  g.dealDay(0);
  EXPECT_EQ(g.day_state_index, 0);
  EXPECT_EQ(textAt("ui_day/txt"), "第1日 黑夜");
  EXPECT_EQ(textAt("txt_day"), "第1日 黑夜");
  EXPECT_EQ(at("ui_day/txt").getComponent<host::Label>()->colour(), (host::Color{255, 255, 255, 255}));
  EXPECT_EQ(at("sp_room").getComponent<host::SpriteRenderer>()->sprite, "game/sp_room0");
  EXPECT_EQ(at("sp_bg").getComponent<host::SpriteRenderer>()->sprite, "game/battle_bg1");
  EXPECT_FALSE(visible("sp_jiantou"));
  EXPECT_TRUE(visible("img_enemy_num"));
  EXPECT_EQ(textAt("img_enemy_num/txt_enemy"), "5");
  frames(116);
  EXPECT_EQ(g.day_state_index, 0);
  EXPECT_EQ(g.game_enemy_add_num, 0);
  frames(6);
  // The night begins with the gunner's bubble, still paused.
  EXPECT_EQ(g.day_state_index, 1);
  EXPECT_FALSE(visible("ui_day"));
  EXPECT_TRUE(visible("ui_talk"));
  EXPECT_EQ(textAt("ui_talk/txt"), "雜碎們，來嚐嚐我的子彈吧！");
  EXPECT_EQ(timeScale(), 0);
  seconds(3);
  EXPECT_EQ(g.game_enemy_add_num, 0);
}

TEST_F(CoreTest, FirstEnemyComesOneGameSecondAfterTheBubbleCloses) {
  store(kTutorialsSeen);
  Game& g = startGame();
  reachDay();
  reachNight();
  g.btnTalkClose();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(visible("ui_teach"));
  frames(60);  // 50 fixed steps: the float count sits just below 1
  EXPECT_EQ(g.game_enemy_add_num, 0);
  frames(2);
  EXPECT_EQ(g.game_enemy_add_num, 1);
  EXPECT_EQ(g.counter_enemy_add, 0);
}

TEST_F(CoreTest, FirstNightBubbleLeadsToTheNightTutorialOnce) {
  store({{"game_teach0", 1}});
  Game& g = startGame();
  reachDay();
  reachNight();
  g.btnTalkClose();
  EXPECT_FALSE(visible("ui_talk"));
  ASSERT_TRUE(visible("ui_teach"));
  EXPECT_EQ(at("ui_teach/img").getComponent<host::Image>()->sprite, "game/img_teach1");
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(stored("game_teach1"), 1);
  seconds(2);
  EXPECT_EQ(g.game_enemy_add_num, 0);  // nothing spawns under the tutorial
  g.btnTeach_close();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(visible("ui_teach"));
}

TEST_F(CoreTest, WallRecoversOnlyWithEngineersAndStopsAtTheMaximum) {
  struct Case {
    int engineers, start_hp, after_one_second, after_three_seconds;
  } cases[] = {{0, 100, 100, 100}, {2, 100, 120, 160}, {2, 190, 200, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE("engineers " + std::to_string(c.engineers));
    startEngine();
    store(kTutorialsSeen);
    store({{"game_team_num1", c.engineers}, {"total_base_hp", c.start_hp}});
    Game& g = startGame();
    reachDay();
    reachNight();
    g.game_enemy_add_num = g.game_enemy_max_num;  // no spawning, no clear: only the wall
    g.btnTalkClose();
    frames(62);
    EXPECT_EQ(Game::total_base_hp, c.after_one_second);
    frames(122);
    EXPECT_EQ(Game::total_base_hp, c.after_three_seconds);
    EXPECT_EQ(stored("total_base_hp"), c.after_three_seconds);
  }
}

TEST_F(CoreTest, NightIsClearedStrictlyAfterOneGameSecondOfRunningTime) {
  store(kTutorialsSeen);
  Game& g = startGame();
  reachDay();
  reachNight();
  g.btnTalkClose();
  g.game_enemy_add_num = g.game_enemy_max_num;
  g.game_kill_num = g.game_enemy_max_num;
  frames(2);
  EXPECT_EQ(Game::in_clear_state, 1);
  EXPECT_TRUE(g.can_game_sao);

  // A pause (here the boss warning) holds the delay.
  g.dealBossWarn();
  float held = Game::counter_clear;
  frames(30);
  EXPECT_EQ(Game::counter_clear, held);
  frames(40);
  EXPECT_FALSE(g.is_warning);
  EXPECT_EQ(timeScale(), 1);

  // Exactly 1 is not yet more than 1.
  Game::counter_clear = 0.98f;
  g.fixedTick();
  ASSERT_EQ(Game::counter_clear, 1.0f);
  EXPECT_EQ(g.day_state_index, 1);
  g.fixedTick();
  EXPECT_EQ(g.day_state_index, 2);
  EXPECT_EQ(Game::in_clear_state, 0);
  EXPECT_EQ(Game::counter_clear, 0);
  EXPECT_FALSE(visible("btn_skill0"));
  EXPECT_TRUE(visible("ui_talk"));
  EXPECT_EQ(textAt("ui_talk/txt"), "終於熬過了這一夜，快去屋子裡補給一下。");
  EXPECT_EQ(timeScale(), 0);
}

TEST_F(CoreTest, BubbleButtonDoesNothingOutsideTheNight) {
  store(kTutorialsSeen);
  Game& g = startGame();
  for (int state : {10, 11, 0}) {
    SCOPED_TRACE("state " + std::to_string(state));
    g.day_state_index = state;
    g.ui_talk->setActive(true);
    host::clock().setTimeScale(0);
    g.btnTalkClose();
    EXPECT_TRUE(visible("ui_talk"));
    EXPECT_EQ(timeScale(), 0);
    EXPECT_EQ(Game::game_day_num, 0);
    EXPECT_EQ(stored("game_day_num"), -12345);
  }
}

TEST_F(CoreTest, ClosingTheClearedBubbleAdvancesAndSavesTheDay) {
  store(kTutorialsSeen);
  store({{"game_day_num", 4}});
  Game& g = startGame();
  g.day_state_index = 2;
  g.dealTalk(1);
  g.btnTalkClose();
  EXPECT_FALSE(visible("ui_talk"));
  EXPECT_EQ(Game::game_day_num, 5);
  EXPECT_EQ(stored("game_day_num"), 5);
  EXPECT_EQ(g.day_state_index, 10);
  EXPECT_EQ(textAt("ui_day/txt"), "第6日 白天");
  EXPECT_EQ(timeScale(), 0);
  // A second press in the banner changes nothing more.
  g.btnTalkClose();
  EXPECT_EQ(Game::game_day_num, 5);
}

TEST_F(CoreTest, FixedTickDoesNothingButTheHitFlashByDay) {
  store(kTutorialsSeen);
  Game& g = startGame();
  reachDay();
  Game::game_team_num[1] = 3;
  Game::total_base_hp = 100;
  g.game_kill_num = g.game_enemy_max_num;
  seconds(3);
  EXPECT_EQ(g.game_enemy_add_num, 0);
  EXPECT_EQ(Game::total_base_hp, 100);
  EXPECT_EQ(Game::in_clear_state, 0);
  EXPECT_EQ(g.day_state_index, 11);
}

TEST_F(CoreTest, BossWarningPausesForOneRealSecondAndResumesWhateverElsePaused) {
  store(kTutorialsSeen);
  Game& g = startGame();
  reachDay();
  g.dealBossWarn();
  EXPECT_TRUE(visible("ui_boss_warn"));
  EXPECT_EQ(timeScale(), 0);
  frames(55);
  EXPECT_TRUE(g.is_warning);
  g.dealTalk(0);  // a later pause does not hold the warning's resume
  frames(10);
  EXPECT_FALSE(g.is_warning);
  EXPECT_FALSE(visible("ui_boss_warn"));
  EXPECT_EQ(g.counter_warn, 0);
  EXPECT_EQ(timeScale(), 1);
}
