// The title scene's controller and the settings dialog: the sound switch, the music it
// starts by the phase of the day, and the time scale after the dialog closes.
#include "core/layer_set.h"
#include "core/main_controller.h"
#include "support/core_fixture.h"
#include "host/bindings.h"
#include "host/ui/widgets.h"

namespace {

// Reads the picture on the switch, which the tests compare with Main::is_sound: "btn_on" for 1 and
// "btn_off" for 0.
std::string switchFace(host::SceneObject& dialog) {
  return dialog.find("btn_press")->getComponent<host::Image>()->sprite;
}

}  // namespace

class SettingsTest : public CoreTest {
 protected:
  // Opens the dialog as the settings button does.
  host::SceneObject& openSettings() {
    game().btnMain(2);
    frames(1);
    host::SceneObject* dialog = game().other2_layer->childByName("set_layer");
    // Throws because a gtest ASSERT can only be used in a function returning void, and this one
    // has to return a reference.
    if (!dialog) throw std::runtime_error("no settings dialog");
    return *dialog;
  }
  // Index 0 closes the dialog, 1 toggles the sound, and an unknown index does nothing.
  void press(host::SceneObject& dialog, int index) { dialog.getComponent<LayerSet>()->btnPress(index); }
};

TEST_F(SettingsTest, TitleSceneLoadsTheSwitchAndTheCounterAndStartsTheBattle) {
  store({{"is_sound", 0}, {"chaping_num", 1}});
  engine().loadScene("Main");
  EXPECT_EQ(Main::is_sound, 0);
  EXPECT_EQ(Main::chaping_num, 1);
  EXPECT_EQ(host::clock().targetFrameRate(), 60);
  host::findInScene<Main>()->btnStart();
  // The battle scene is looked for one frame after btnStart, not straight after the call.
  frames(1);
  EXPECT_EQ(engine().scene()->name(), "Game");
  EXPECT_EQ(game().day_state_index, 10);
}

TEST_F(SettingsTest, FirstStartHasSoundOnAndTheBattleMusicPlays) {
  startGame();
  EXPECT_EQ(Main::is_sound, 1);
  EXPECT_TRUE(game().as_fight->isPlaying());
  host::SceneObject& dialog = openSettings();
  EXPECT_EQ(switchFace(dialog), "btn_on");
  EXPECT_EQ(dialog.parent(), game().other2_layer.get());
  EXPECT_EQ(dialog.localPosition(), host::Vec3(0, 0, 0));
  EXPECT_EQ(timeScale(), 0);
}

TEST_F(SettingsTest, SwitchingOffStopsBothMusicsAndSavesAtOnce) {
  startGame();
  // The shelter music is started by hand so that both are playing. Without this the check on
  // as_room would pass even if the switch never stopped it.
  game().as_room->play();
  host::SceneObject& dialog = openSettings();
  press(dialog, 1);
  EXPECT_EQ(Main::is_sound, 0);
  EXPECT_EQ(stored("is_sound"), 0);
  EXPECT_FALSE(game().as_fight->isPlaying());
  EXPECT_FALSE(game().as_room->isPlaying());
  EXPECT_EQ(switchFace(dialog), "btn_off");
}

TEST_F(SettingsTest, SwitchingOnPlaysBattleMusicByDayAndShelterMusicOtherwise) {
  struct Case {
    int state;
    const char* music;
  } cases[] = {{11, "as_fight"}, {10, "as_room"}, {0, "as_room"}, {1, "as_room"}, {2, "as_room"}};
  // Starting with the sound off means that the first press of each round switches it on and the
  // second puts it back off for the next case.
  store({{"is_sound", 0}});
  startGame();
  host::SceneObject& dialog = openSettings();
  for (const Case& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.state));
    game().day_state_index = c.state;
    // Empties the list of started sounds, so that the check below sees just what this one press
    // started.
    engine().takeSoundsStarted();
    press(dialog, 1);
    EXPECT_EQ(Main::is_sound, 1);
    EXPECT_EQ(stored("is_sound"), 1);
    EXPECT_EQ(engine().takeSoundsStarted(), std::vector<std::string>{c.music});
    EXPECT_EQ(switchFace(dialog), "btn_on");
    press(dialog, 1);
    EXPECT_EQ(Main::is_sound, 0);
  }
}

TEST_F(SettingsTest, ClosingAlwaysResumesAndRemovesTheDialog) {
  startGame();  // the day banner has paused the game
  host::SceneObject& dialog = openSettings();
  // The reference turns false once the dialog is gone, so it can be tested after the removal, when
  // the plain reference may no longer be used.
  host::ObjRef ref(&dialog);
  press(dialog, 7);  // no such button
  EXPECT_TRUE(ref);
  press(dialog, 0);
  // The dialog does not put back the time scale it found: the banner had left it at 0, and closing
  // sets it to 1.
  EXPECT_EQ(timeScale(), 1);
  frames(1);
  EXPECT_FALSE(ref);
}

TEST_F(SettingsTest, SettingsButtonActsOnlyWithIndexTwo) {
  startGame();
  // The day banner has left the time scale at 0. Setting it to 1 makes a wrong index that pauses
  // the game show up below.
  host::clock().setTimeScale(1);
  for (int index : {0, 1, 3, -2}) game().btnMain(index);
  frames(1);
  EXPECT_EQ(game().other2_layer->childCount(), 0);
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(SettingsTest, OddStoredSwitchSilencesEverythingUntilTheFirstToggle) {
  // 2 is neither on nor off: no music starts, and the dialog leaves the switch's picture alone.
  // The first press then goes to 0, not to 1.
  store({{"is_sound", 2}});
  startGame();
  EXPECT_FALSE(game().as_fight->isPlaying());
  host::SceneObject& dialog = openSettings();
  EXPECT_EQ(switchFace(dialog), "btn_on");  // as laid out
  press(dialog, 1);
  EXPECT_EQ(Main::is_sound, 0);
  EXPECT_EQ(switchFace(dialog), "btn_off");
}

TEST_F(SettingsTest, SwitchSurvivesARestart) {
  startGame();
  press(openSettings(), 1);
  // The new engine has only the store to go by, so the 0 found below was read back from it.
  startEngine();
  startGame();
  EXPECT_EQ(Main::is_sound, 0);
  EXPECT_FALSE(game().as_fight->isPlaying());
  EXPECT_EQ(switchFace(openSettings()), "btn_off");
}
