// How the screens arrive and answer: every press clicks through the sound switch, panels pop
// in with their sound once per showing, and the day and night banners have each their own call.
#include <algorithm>
#include <string>
#include <vector>

#include "core/main_controller.h"
#include "support/core_fixture.h"

namespace {

// Checks what the player hears and sees as screens arrive, by taking the sounds started since the
// last look and reading a panel's scale frame by frame. Taking the sounds empties the list, so a
// test calls heard() just before the step it measures to drop earlier ones. Both tutorials are
// stored as seen before the scene starts, which keeps them from opening over the night.
class PresentationTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    store({{"game_teach0", 1}, {"game_teach1", 1}});
  }
  std::vector<std::string> heard() { return engine().takeSoundsStarted(); }
  int times(const std::vector<std::string>& sounds, const std::string& name) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
  }
  float scaleOf(const std::string& path) { return at(path).localScale().x; }
};

TEST_F(PresentationTest, EveryPressClicksWhileTheSoundIsOn) {
  Game& g = startGame();
  reachDay();
  host::SceneObject& settings = at("ui_layer/btn_set");
  // The switch value doubles as the expected number of clicks: 1 with the sound on, 0 with it off.
  for (int sound : {1, 0}) {
    SCOPED_TRACE("is_sound " + std::to_string(sound));
    Main::is_sound = sound;
    heard();
    ASSERT_TRUE(engine().press(settings));
    EXPECT_EQ(times(heard(), "as_click"), sound);
    // The panel opened by the press is removed, so the second round starts from the same screen.
    g.other2_layer->child(0)->destroy();
    frames(1);
  }
}

TEST_F(PresentationTest, APanelPopsInWithItsSoundOncePerShowing) {
  Game& g = startGame();
  reachDay();
  reachNight();
  g.btnTalkClose();
  heard();
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE("showing " + std::to_string(showing));
    g.addBaseHp(-Game::total_base_max_hp);
    frames(1);
    // One frame in, the panel must still be visibly above its size; thirty frames later it must be
    // at exactly 1.
    EXPECT_GT(scaleOf("ui_end_lose"), 1.05f) << "it slams down from larger";
    EXPECT_EQ(times(heard(), "as_lose"), 1);
    frames(30);
    EXPECT_FLOAT_EQ(scaleOf("ui_end_lose"), 1) << "and rests at its own size, though the game is paused";
    EXPECT_EQ(times(heard(), "as_lose"), 0) << "once for each showing";
    // The revive takes the panel down and restores the wall, so the next round's blow is a new
    // defeat with its own pop and sound.
    g.gameRelive();
    frames(1);
  }
}

TEST_F(PresentationTest, TheBannersCallTheDayAndSoundTheNight) {
  Game& g = startGame();
  EXPECT_EQ(times(heard(), "as_day"), 1) << "the first day banner";
  reachDay();
  g.initRole(1);
  g.dealDay(0);
  frames(1);
  // The day banner's call was already taken by the first heard(), so an as_day found here could
  // only come from the night banner.
  std::vector<std::string> night = heard();
  EXPECT_EQ(times(night, "as_night"), 1);
  EXPECT_EQ(times(night, "as_day"), 0);
}

TEST_F(PresentationTest, TheBossWarningSoundsItsAlarmWhileTheGameWaits) {
  Game& g = startGame();
  reachDay();
  reachNight();
  g.btnTalkClose();
  heard();
  g.dealBossWarn();
  frames(1);
  EXPECT_EQ(times(heard(), "as_warn"), 1);
  EXPECT_EQ(timeScale(), 0);
}

}  // namespace
