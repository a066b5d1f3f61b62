// Escape and Enter on the game's scenes: settings, tutorials, the bubble, the title's start and quit.
#include "core/main_controller.h"
#include "host/backend/headless_backend.h"
#include "host/backend/input_router.h"
#include "support/core_fixture.h"

using host::ButtonKey;

// Sends keys through the input router, so a test sees which button on screen gets the key and not
// just what a handler does when called.
class ShortcutKeysTest : public CoreTest {
 protected:
  // Presses the key as the window does, then lets a frame pass.
  bool key(ButtonKey k) {
    // The result tells whether something on screen took the key. The frame after it lets a closed
    // dialog go before the test looks.
    bool taken = input_.shortcutKey(engine(), k);
    frames(1);
    return taken;
  }
  bool settingsOpen() { return game().other2_layer->childByName("set_layer") != nullptr; }

  host::InputRouter input_;
};

TEST_F(ShortcutKeysTest, EscapeOpensTheSettingsInBattleAndEscapeOrEnterClosesThem) {
  startGame();
  reachDay();
  // The dialog is opened afresh in each round, so Escape is tried both as the key that opens it
  // and as the one that closes it.
  for (ButtonKey closer : {ButtonKey::Escape, ButtonKey::Enter}) {
    ASSERT_TRUE(key(ButtonKey::Escape));
    ASSERT_TRUE(settingsOpen());
    EXPECT_EQ(timeScale(), 0);
    EXPECT_TRUE(key(closer));
    EXPECT_FALSE(settingsOpen());
    EXPECT_EQ(timeScale(), 1);
    EXPECT_EQ(Main::is_sound, 1) << "closing does not touch the sound switch";
  }
}

TEST_F(ShortcutKeysTest, EnterAndEscapeCloseTheTutorialsAndTheSpeechBubble) {
  for (ButtonKey k : {ButtonKey::Enter, ButtonKey::Escape}) {
    SCOPED_TRACE(k == ButtonKey::Enter ? "Enter" : "Escape");
    // The first round stores both tutorials as seen, so the flags are cleared again or the second
    // key would find nothing to close.
    store({{"game_teach0", 0}, {"game_teach1", 0}});
    startGame();
    frames(125);
    ASSERT_TRUE(visible("ui_teach")) << "the day tutorial";
    EXPECT_TRUE(key(k));
    EXPECT_FALSE(visible("ui_teach"));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(settingsOpen()) << "the key went to the tutorial, not to the settings behind it";

    reachNight();
    ASSERT_TRUE(visible("ui_talk"));
    // The bubble and the tutorial take one press each: this one closes the bubble and must leave
    // the tutorial up for the next.
    EXPECT_TRUE(key(k));
    EXPECT_FALSE(visible("ui_talk"));
    ASSERT_TRUE(visible("ui_teach")) << "the night tutorial";
    EXPECT_TRUE(key(k));
    EXPECT_FALSE(visible("ui_teach"));
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(settingsOpen());
  }
}

TEST_F(ShortcutKeysTest, TheTitleStartsOnEnterAndAsksBeforeLeavingOnEscape) {
  host::HeadlessBackend backend;
  engine().setBackend(&backend);
  engine().loadScene("Main");
  frames(1);
  EXPECT_TRUE(key(ButtonKey::Escape));
  EXPECT_TRUE(visible("ui_quit")) << "Escape asks first";
  EXPECT_TRUE(key(ButtonKey::Escape));
  EXPECT_FALSE(visible("ui_quit")) << "and Escape again takes it back";
  EXPECT_FALSE(backend.quitRequested());

  // The question is brought up once more, since the Escape before took it back, and Enter now has
  // to answer it and not the start button.
  EXPECT_TRUE(key(ButtonKey::Escape));
  EXPECT_TRUE(key(ButtonKey::Enter));
  EXPECT_TRUE(backend.quitRequested()) << "Enter answers the question: leave";
  EXPECT_EQ(engine().scene()->name(), "Main") << "the start button under the question was not pressed";

  // Loading the title again clears the question away, so the same key now reaches the start
  // button.
  engine().loadScene("Main");
  frames(1);
  EXPECT_TRUE(key(ButtonKey::Enter));
  EXPECT_EQ(engine().scene()->name(), "Game");
  // The backend is a local of this test while the engine lives on in the fixture, so it must be
  // detached before it goes out of scope.
  engine().setBackend(nullptr);
}

TEST_F(ShortcutKeysTest, TheShelterPanelsAndDialogsAnswerEnterAndEscape) {
  store({{"first_game", 1}, {"total_rou", 100}});
  startGame();
  reachDay();
  game().openRoom();
  game().btnRoom(1);
  ASSERT_TRUE(visible("ui_room_xiu"));
  EXPECT_TRUE(key(ButtonKey::Escape));
  EXPECT_FALSE(visible("ui_room_xiu")) << "Escape closes the repair panel";
  EXPECT_FALSE(settingsOpen()) << "and does not reach the settings button";

  game().btnRoom(2);
  // Enter is not taken at all here: the weapon panel is open, but buying needs its own button.
  EXPECT_FALSE(key(ButtonKey::Enter)) << "a stray Enter buys nothing";
  EXPECT_EQ(Game::game_weapon_level, 0);
  // Calling the buy handler directly brings up one message over the panel. Enter then goes to the
  // message, and it takes a separate Escape to close the panel below.
  game().btnWeapon(1);
  ASSERT_EQ(dialogTexts().size(), 1u);
  EXPECT_TRUE(key(ButtonKey::Enter));
  EXPECT_TRUE(dialogTexts().empty()) << "Enter closes the message";
  EXPECT_TRUE(key(ButtonKey::Escape));
  EXPECT_FALSE(visible("ui_room_wp")) << "Escape closes the weapon panel";

  // With the panels and messages gone the same key reaches the menu itself, and the state goes
  // from the shelter to 0.
  EXPECT_TRUE(key(ButtonKey::Enter));
  EXPECT_EQ(game().day_state_index, 0) << "Enter on the shelter menu leaves for the night";
}

TEST_F(ShortcutKeysTest, EnterOnTheDefeatPanelAsksForTheReviveVideo) {
  startGame();
  reachNight();
  frames(200);  // the first rewarded video has loaded
  // Far more than the wall can hold: the points are clamped to 0, and that starts the defeat.
  game().addBaseHp(-10000);
  ASSERT_TRUE(visible("ui_end_lose"));
  // The settings button is still in the scene, so a false result shows that the panel above keeps
  // the key from it.
  EXPECT_FALSE(key(ButtonKey::Escape)) << "the settings button is under the defeat panel";
  EXPECT_TRUE(key(ButtonKey::Enter));
  EXPECT_STREQ(engine().ads().showingName(), "rewarded");
}
