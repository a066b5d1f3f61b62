// The controller's hold on the shared rewarded video: attached while its scene lives, and
// the music that resumes when a video closes.
#include "core/main_controller.h"
#include "support/core_fixture.h"

namespace {

void fire(host::AdEvent& event) { event.fire(nullptr, host::AdEventArgs{}); }

}  // namespace

TEST_F(CoreTest, RewardedVideoHandlersLeaveWithTheController) {
  Game& g = startGame();
  host::RewardedVideo& video = host::RewardedVideo::instance();
  EXPECT_EQ(g.rewardBasedVideo, &video);
  EXPECT_FALSE(video.onClosed.empty());
  EXPECT_EQ(video.unit_id, Main::korva_video);
  ASSERT_NE(g.interstitial, nullptr);
  EXPECT_EQ(g.interstitial->unitId(), Main::korva_inser);

  engine().log().takeSinceLast();
  fire(video.onLoaded);
  EXPECT_EQ(engine().log().takeSinceLast(), std::vector<std::string>{"HandleRewardBasedVideoLoaded event received"});

  g.releaseKorva();
  EXPECT_TRUE(video.onClosed.empty());
  EXPECT_TRUE(video.onRewarded.empty());

  // A scene change without releaseKorva leaves no handler of the old controller behind.
  startGame();
  EXPECT_FALSE(video.onClosed.empty());
  engine().loadScene("Main");
  EXPECT_TRUE(video.onClosed.empty());
  fire(video.onClosed);  // would reach a freed controller otherwise
}

TEST_F(CoreTest, ClosedVideoResumesBattleMusicForTheReviveAndShelterMusicOtherwise) {
  struct Case {
    int sound, video_index;
    std::vector<std::string> started;
  } cases[] = {{1, 3, {"as_fight"}}, {1, 0, {"as_room"}}, {1, 10, {"as_room"}}, {0, 3, {}}, {0, 0, {}}};
  Game& g = startGame();
  for (const Case& c : cases) {
    SCOPED_TRACE("video " + std::to_string(c.video_index) + ", sound " + std::to_string(c.sound));
    Main::is_sound = c.sound;
    g.video_index = c.video_index;
    g.video_is_success = false;
    engine().takeSoundsStarted();
    fire(g.rewardBasedVideo->onClosed);
    EXPECT_EQ(engine().takeSoundsStarted(), c.started);
  }
}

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
