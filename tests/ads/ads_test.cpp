// The controller's hold on the shared rewarded video: attached while its scene lives, and
// the music that resumes when a video closes.
#include "core/main_controller.h"
#include "support/core_fixture.h"

namespace {

// Raises an ad event directly, with a null sender and default arguments, so a test sets the order
// of events without showing an ad.
void fire(host::AdEvent& event) { event.fire(nullptr, host::AdEventArgs{}); }

}  // namespace

// Checks two ways for a controller to leave: an explicit releaseKorva and a plain scene change.
// The video is one shared instance that outlives each controller, so its handler lists show
// whether the controller detached.
TEST_F(CoreTest, RewardedVideoHandlersLeaveWithTheController) {
  Game& g = startGame();
  host::RewardedVideo& video = host::RewardedVideo::instance();
  EXPECT_EQ(g.rewardBasedVideo, &video);
  EXPECT_FALSE(video.onClosed.empty());
  EXPECT_EQ(video.unit_id, Main::korva_video);
  ASSERT_NE(g.interstitial, nullptr);
  EXPECT_EQ(g.interstitial->unitId(), Main::korva_inser);

  // Drops what the start logged, so the next check sees this event's line alone.
  engine().log().takeSinceLast();
  fire(video.onLoaded);
  EXPECT_EQ(engine().log().takeSinceLast(), std::vector<std::string>{"HandleRewardBasedVideoLoaded event received"});

  g.releaseKorva();
  EXPECT_TRUE(video.onClosed.empty());
  EXPECT_TRUE(video.onRewarded.empty());

  // A scene change without releaseKorva leaves no handler of the old controller behind.
  startGame();
  // The new controller has attached itself to the same shared video; g belongs to the first start
  // and is not read again.
  EXPECT_FALSE(video.onClosed.empty());
  engine().loadScene("Main");
  EXPECT_TRUE(video.onClosed.empty());
  fire(video.onClosed);  // would reach a freed controller otherwise
}

TEST_F(CoreTest, ClosedVideoResumesBattleMusicForTheReviveAndShelterMusicOtherwise) {
  // A row holds the sound switch, the stored request and the tracks that should start. Request 3
  // is the revive and brings back as_fight; with sound at 0 nothing starts.
  struct Case {
    int sound, video_index;
    std::vector<std::string> started;
  } cases[] = {{1, 3, {"as_fight"}}, {1, 0, {"as_room"}}, {1, 10, {"as_room"}}, {0, 3, {}}, {0, 0, {}}};
  Game& g = startGame();
  for (const Case& c : cases) {
    SCOPED_TRACE("video " + std::to_string(c.video_index) + ", sound " + std::to_string(c.sound));
    Main::is_sound = c.sound;
    g.video_index = c.video_index;
    // With the flag down the close pays no reward, which leaves the music as the thing under test.
    g.video_is_success = false;
    // Discards sounds from the start or the previous row.
    engine().takeSoundsStarted();
    fire(g.rewardBasedVideo->onClosed);
    EXPECT_EQ(engine().takeSoundsStarted(), c.started);
  }
}

// Sends close, rewarded, close for request 0. The first close must pay nothing and the last one 50
// meat; if both paid, the total would be 100.
TEST_F(CoreTest, RewardIsGrantedAtCloseOnlyAfterTheRewardedEvent) {
  Game& g = startGame();
  g.video_index = 0;
  g.video_is_success = false;
  fire(g.rewardBasedVideo->onClosed);
  EXPECT_EQ(Game::total_rou, 0);
  fire(g.rewardBasedVideo->onRewarded);
  EXPECT_TRUE(g.video_is_success);
  fire(g.rewardBasedVideo->onClosed);
  EXPECT_EQ(Game::total_rou, 50);
  EXPECT_EQ(stored("total_rou"), 50);
}

class RewardTest : public CoreTest {
 protected:
  // The day, with the shelter's repair, search and weapon panels up, and a video loaded.
  Game& dayInTheShelter() {
    // Seeded before the start so the controller reads known values. The wall at 120 leaves room
    // for a repair to show, and first_game at 1 keeps openRoom from hiding the repair button that
    // the tests look at.
    store({{"game_teach0", 1}, {"first_game", 1}, {"total_base_hp", 120}, {"total_rou", 0}, {"game_weapon_open0", 0},
           {"game_weapon_open1", 0}, {"game_team_num3", 0}});
    Game& g = startGame();
    // openRoom returns at once unless it is day.
    reachDay();
    g.openRoom();
    // Plays the part of a finished search that found a pilot; the recruit reward reads this index.
    g.search_team_index = 3;
    // All three panels are up together, so a test can tell which one a reward closes and which it
    // leaves alone.
    for (host::ObjRef* panel : {&g.ui_room_xiu, &g.ui_room_search, &g.ui_room_wp}) (*panel)->setActive(true);
    return g;
  }
};

TEST_F(RewardTest, EachRewardIndexGrantsItsReward) {
  // The expected state after each reward. Rows 10 and 7 grant nothing and leave both panels open.
  struct Case {
    int index;
    int meat, weapon0, weapon1, pilots, revives;
    bool repair_panel, search_panel;
    std::vector<std::string> dialogs;
  } cases[] = {
      {0, 50, 0, 0, 0, 0, true, true, {"+ 50"}},
      {1, 0, 1, 0, 0, 0, true, true, {"開啟成功"}},
      {2, 0, 0, 1, 0, 0, true, true, {"開啟成功"}},
      {3, 0, 0, 0, 0, 1, true, true, {}},
      {4, 0, 0, 0, 0, 0, false, true, {}},
      {5, 0, 0, 0, 1, 0, true, false, {"飛行員 加入队伍"}},
      {10, 0, 0, 0, 0, 0, true, true, {}},
      {7, 0, 0, 0, 0, 0, true, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("reward " + std::to_string(c.index));
    // Each row starts from a fresh shelter, so grants do not add up from row to row.
    Game& g = dayInTheShelter();
    g.videoSuccess(c.index);
    EXPECT_EQ(Game::total_rou, c.meat);
    EXPECT_EQ(Game::game_weapon_open, (std::vector<int>{c.weapon0, c.weapon1}));
    EXPECT_EQ(stored("game_weapon_open0"), c.weapon0);
    EXPECT_EQ(stored("game_weapon_open1"), c.weapon1);
    EXPECT_EQ(visible("ui_room_wp/btn_open0"), c.weapon0 == 0) << "the weapon panel is redrawn";
    EXPECT_EQ(Game::game_team_num[3], c.pilots);
    EXPECT_EQ(stored("game_team_num3"), c.pilots);
    // This count is static and not among the seeded values, so row 4 expecting 0 after row 3's 1
    // also shows that a new start resets it.
    EXPECT_EQ(Game::relive_count, c.revives);
    EXPECT_EQ(visible("ui_room_xiu"), c.repair_panel);
    EXPECT_EQ(visible("ui_room_search"), c.search_panel);
    EXPECT_EQ(visible("ui_room/btn_search"), c.search_panel);
    EXPECT_EQ(dialogTexts(), c.dialogs);
    // Full repair runs as a timed task, so its effect on the wall shows only after the overlay's
    // 1.5 seconds.
    seconds(1.6);
    EXPECT_EQ(Game::total_base_hp, c.index == 3 || c.index == 4 ? 200 : 120) << "revive and full repair fill the wall";
    EXPECT_EQ(visible("ui_room/btn_xiu"), c.index != 4);
  }
}

TEST_F(RewardTest, UnlockingAnOpenWeaponAgainSavesAndSaysSoAgain) {
  Game& g = dayInTheShelter();
  g.videoSuccess(1);
  g.videoSuccess(1);
  EXPECT_EQ(Game::game_weapon_open[0], 1);
  EXPECT_EQ(stored("game_weapon_open0"), 1);
  // Nothing closes the first message, so both are still up.
  EXPECT_EQ(dialogTexts(), (std::vector<std::string>{"開啟成功", "開啟成功"}));
}

TEST_F(RewardTest, WithoutALoadedVideoTheRequestFailsWithAMessageAndAsksForAnother) {
  // Turned off before the game starts, so no rewarded video is ready when the request comes.
  engine().ads().setFill(host::AdNetwork::Kind::Rewarded, false);
  Game& g = dayInTheShelter();
  g.btnRoom_other(22);
  EXPECT_FALSE(engine().ads().showing());
  EXPECT_EQ(dialogTexts(), std::vector<std::string>{"視頻加載失敗！檢查網絡重試！"});
  EXPECT_TRUE(host::RewardedVideo::instance().loading);
  EXPECT_EQ(g.video_index, 5) << "the request stays stored";
  EXPECT_TRUE(visible("ui_room_search"));
  EXPECT_EQ(Game::game_team_num[3], 0);

  engine().ads().setFill(host::AdNetwork::Kind::Rewarded, true);
  // The failed request left a load under way; it needs time to finish before a video can show.
  seconds(1.1);
  g.btnRoom_other(22);
  watchAd();
  EXPECT_EQ(Game::game_team_num[3], 1);
  EXPECT_EQ(Game::total_rou, 0) << "recruiting by video costs no meat";
}

TEST_F(RewardTest, AVideoClosedBeforeItsRewardPaysNothing) {
  Game& g = dayInTheShelter();
  // Index 2 asks for the full repair, which is stored as request 4.
  g.btnRoom_other(2);
  EXPECT_STREQ(engine().ads().showingName(), "rewarded");
  skipAd();
  EXPECT_TRUE(visible("ui_room_xiu"));
  // Waits longer than a repair task takes, so one started by mistake would have changed the wall
  // by now.
  seconds(1.6);
  EXPECT_EQ(Game::total_base_hp, 120);
  EXPECT_EQ(g.video_index, 4);

  // The same request again, watched this time: a skipped video does not use up the offer.
  g.btnRoom_other(2);
  watchAd();
  EXPECT_FALSE(visible("ui_room_xiu"));
  seconds(1.6);
  EXPECT_EQ(Game::total_base_hp, 200);
}

TEST_F(RewardTest, ShopAndHelpVideosGrantNothingWhateverWasAskedForBefore) {
  Game& g = dayInTheShelter();
  g.btnRoom_other(22);  // a recruit by video, watched: its flag stays set
  watchAd();
  ASSERT_EQ(Game::game_team_num[3], 1);
  ASSERT_TRUE(g.video_is_success);
  seconds(1.1);

  g.btnShop_buy(7);
  EXPECT_EQ(g.buy_free_index, 7);
  // The shop item goes into buy_free_index, while video_index takes 10, which replaces the recruit
  // request 5 and has no reward.
  EXPECT_EQ(g.video_index, 10);
  EXPECT_FALSE(g.video_is_success);
  skipAd();  // closed early: without the flag cleared this would be a second free recruit
  EXPECT_EQ(Game::game_team_num[3], 1);
  seconds(1.1);
  // A shop video watched to its end must not recruit or pay meat either.
  g.btnShop_buy(2);
  watchAd();
  EXPECT_EQ(Game::game_team_num[3], 1);
  EXPECT_EQ(Game::total_rou, 0);

  seconds(1.1);
  g.btnHelpOpen_video(1);
  EXPECT_FALSE(engine().ads().showing()) << "only index 0 asks for the help video";
  g.btnHelpOpen_video(0);
  // The help video shares index 10 with the shop.
  EXPECT_EQ(g.video_index, 10);
  watchAd();
  EXPECT_EQ(Game::game_team_num[3], 1);
  EXPECT_EQ(Game::total_rou, 0);
}
