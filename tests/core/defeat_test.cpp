// Defeat, revive and leaving: the panel's layout with one revive per visit, the interstitial
// counter, the frozen night behind the panel, and a defeat the program ended on.
#include "core/main_controller.h"
#include "support/core_fixture.h"

namespace {

const std::map<std::string, int> kTutorialsSeen{{"game_teach0", 1}, {"game_teach1", 1}};

}  // namespace

class DefeatTest : public CoreTest {
 protected:
  // A night under way, its opening bubble closed, the ads loaded.
  Game& startNight() {
    store(kTutorialsSeen);
    Game& g = startGame();
    reachDay();
    reachNight();
    g.btnTalkClose();
    return g;
  }
  void breakWall() { game().addBaseHp(-Game::total_base_max_hp); }
  int shown(host::AdNetwork::Kind kind) { return engine().ads().shown(kind); }
};

TEST_F(DefeatTest, PanelOffersTheReviveOnlyWhileNoneWasUsed) {
  struct Case {
    int revives_used;
    bool relive_shown;
    host::Vec3 leave_at;
  } cases[] = {{0, true, {-135, -193, 0}}, {1, false, {0, -193, 0}}};
  Game& g = startGame();
  for (const Case& c : cases) {
    SCOPED_TRACE("revives used " + std::to_string(c.revives_used));
    host::clock().setTimeScale(1);
    g.ui_end_lose->setActive(false);
    Game::relive_count = c.revives_used;
    g.dealLose();
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(visible("ui_end_lose"));
    EXPECT_EQ(visible("ui_end_lose/btn_relive0"), c.relive_shown);
    EXPECT_TRUE(visible("ui_end_lose/btn_main"));
    EXPECT_EQ(at("ui_end_lose/btn_main").localPosition(), c.leave_at);
  }
}

TEST_F(DefeatTest, ReviveByVideoResumesTheSameNightAtFullStrengthOnce) {
  Game& g = startNight();
  seconds(2.5);
  const int spawned = g.game_enemy_add_num;
  ASSERT_GE(spawned, 1);
  breakWall();
  EXPECT_EQ(stored("total_base_hp"), 0);

  // Closed before its reward, the video changes nothing.
  g.btnRelive_video(0);
  EXPECT_EQ(g.video_index, 3);
  skipAd();
  EXPECT_TRUE(visible("ui_end_lose"));
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(Game::relive_count, 0);

  seconds(1.2);  // the next video loads
  g.btnRelive_video(0);
  watchAd();
  EXPECT_FALSE(visible("ui_end_lose"));
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(Game::relive_count, 1);
  EXPECT_EQ(Game::total_base_hp, Game::total_base_max_hp);
  EXPECT_EQ(stored("total_base_hp"), Game::total_base_max_hp);
  EXPECT_EQ(g.day_state_index, 1);
  EXPECT_EQ(g.game_enemy_add_num, spawned) << "the night goes on where it stopped";
  seconds(1.1);
  EXPECT_EQ(g.game_enemy_add_num, spawned + 1);

  breakWall();
  EXPECT_FALSE(visible("ui_end_lose/btn_relive0")) << "one revive per visit";
  EXPECT_EQ(at("ui_end_lose/btn_main").localPosition(), host::Vec3(0, -193, 0));
}

TEST_F(DefeatTest, EverySecondDefeatShowsAnInterstitialAcrossVisitsAndRuns) {
  using Kind = host::AdNetwork::Kind;
  Game& g = startNight();
  EXPECT_EQ(Main::chaping_num, 0);
  breakWall();
  EXPECT_EQ(stored("chaping_num"), 1);
  EXPECT_EQ(shown(Kind::Interstitial), 0);
  breakWall();  // another strike while the panel is up is the same defeat
  EXPECT_EQ(stored("chaping_num"), 1);

  // The next visit goes on counting.
  g.btnEndMain();
  frames(1);
  EXPECT_EQ(engine().scene()->name(), "Main");
  startNight();
  breakWall();
  EXPECT_EQ(shown(Kind::Interstitial), 1);
  EXPECT_EQ(Main::chaping_num, 0);
  EXPECT_EQ(stored("chaping_num"), 0);

  // And so do the next runs of the program, each of which starts from the stored count.
  for (int run : {1, 2}) {
    SCOPED_TRACE("run " + std::to_string(run));
    game().btnEndMain();
    frames(1);
    stopEngine();
    startEngine();
    Main::chaping_num = 0;  // what a new process holds before the title scene reads the store
    startNight();
    breakWall();
    EXPECT_EQ(shown(Kind::Interstitial), run == 1 ? 0 : 1);
    EXPECT_EQ(stored("chaping_num"), run == 1 ? 1 : 0);
  }
}

TEST_F(DefeatTest, WithoutAnInterstitialTheSecondaryServiceShowsAndANewOneIsRequested) {
  using Kind = host::AdNetwork::Kind;
  engine().ads().setFill(Kind::Interstitial, false);
  store({{"chaping_num", 1}});
  Game& g = startNight();
  const host::Interstitial* first = g.interstitial.get();
  ASSERT_FALSE(first->isLoaded());
  breakWall();
  EXPECT_EQ(shown(Kind::Interstitial), 0);
  EXPECT_EQ(shown(Kind::Secondary), 1);
  EXPECT_NE(g.interstitial.get(), first);
  EXPECT_TRUE(g.interstitial->loading);
  EXPECT_EQ(stored("chaping_num"), 0);
}

TEST_F(DefeatTest, OnlyTheReviveResumesTheNightBehindThePanel) {
  engine().ads().setFill(host::AdNetwork::Kind::Rewarded, false);
  Game& g = startNight();
  g.dealBossWarn();
  breakWall();
  g.btnRelive_video(0);  // no video to show: a message over the panel
  ASSERT_EQ(dialogTexts(), std::vector<std::string>{"視頻加載失敗！檢查網絡重試！"});
  host::SceneObject& close = at("other2_layer/ts_layer/btn_close");
  ASSERT_TRUE(engine().press(close));
  seconds(1.5);  // the boss warning ends meanwhile
  EXPECT_FALSE(g.is_warning);
  EXPECT_TRUE(dialogTexts().empty());
  EXPECT_EQ(timeScale(), 0);
  EXPECT_EQ(g.game_enemy_add_num, 0) << "nothing moves behind the defeat panel";
  EXPECT_EQ(Main::chaping_num, 1);
}

TEST_F(DefeatTest, LeavingStoresTheWallFullAndTheNextVisitOffersTheReviveAgain) {
  Game& g = startNight();
  Game::relive_count = 1;
  breakWall();
  g.btnEndMain();
  EXPECT_EQ(stored("total_base_hp"), Game::total_base_max_hp);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(host::RewardedVideo::instance().onClosed.empty()) << "the video's handlers leave with the battle";
  frames(1);
  EXPECT_EQ(engine().scene()->name(), "Main");

  startGame();
  EXPECT_EQ(textAt("txt_hp"), "200/200");
  game().dealLose();
  EXPECT_TRUE(visible("ui_end_lose/btn_relive0"));
}

TEST_F(DefeatTest, AWallStoredBrokenIsTheDefeatLeftOpenAndIsLeftAtStart) {
  store({{"total_base_hp", 0}, {"game_team_num0", 2}, {"chaping_num", 1}});
  engine().log().takeSinceLast();
  startGame();
  EXPECT_EQ(Game::total_base_hp, 240);
  EXPECT_EQ(stored("total_base_hp"), 240);
  EXPECT_EQ(textAt("txt_hp"), "240/240");
  EXPECT_FALSE(visible("ui_end_lose"));
  EXPECT_EQ(stored("chaping_num"), 1) << "the defeat was counted when it happened";
  std::vector<std::string> log = engine().log().takeSinceLast();
  EXPECT_NE(std::find(log.begin(), log.end(), "total_base_hp = 0 at start: the defeat left open is left, the wall stored full"),
            log.end());
}
