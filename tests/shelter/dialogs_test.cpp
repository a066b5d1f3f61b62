// The message and reward dialogs: their texts, stacking, and the game time their buttons resume.
#include "support/core_fixture.h"

class DialogTest : public CoreTest {
 protected:
  // The button bound to `handler` on the newest dialog.
  host::SceneObject& newestButton(const std::string& handler) {
    // The newest dialog is the last child, so at least one must be open when this is called.
    host::SceneObject& dialog = *game().other2_layer->children().back();
    for (const auto& child : dialog.children())
      if (auto* b = child->getComponent<host::Button>(); b && b->handler == handler) return *child;
    throw std::runtime_error(dialog.name() + " has no " + handler + " button");
  }
  // Runs a frame after the press, because newestButton takes the last child without checking
  // whether it is already destroyed.
  void press(const std::string& handler) {
    ASSERT_TRUE(engine().press(newestButton(handler)));
    frames(1);
  }
};

// makeTS shows the text it is given, while makeTS_get puts "+ " before its number, zero included.
// Comparing whole vectors also checks the order, oldest dialog first.
TEST_F(DialogTest, TextsAreShownAsGiven) {
  Game& g = startGame();
  g.makeTS(g.other2_layer, "升級成功");
  g.makeTS_no_rou(g.other2_layer);
  g.makeTS_get(g.other2_layer, 0);
  g.makeTS_get(g.other2_layer, 12345);
  EXPECT_EQ(dialogTexts(), (std::vector<std::string>{"升級成功", "數量不夠", "+ 0", "+ 12345"}));
  for (const char* made : {"ts_layer", "ts_layer2", "ts_layer_get"}) {
    host::SceneObject* dialog = g.other2_layer->childByName(made);
    ASSERT_NE(dialog, nullptr) << made;
    EXPECT_EQ(dialog->localPosition(), host::Vec3(0, 0, 0));
  }
}

TEST_F(DialogTest, EachDialogClosesWithItsOwnPressAndResumesGameTime) {
  Game& g = startGame();
  ASSERT_EQ(timeScale(), 0) << "the day banner pauses";
  g.makeTS(g.other2_layer, "first");
  g.makeTS_get(g.other2_layer, 50);
  EXPECT_EQ(timeScale(), 0) << "opening a dialog leaves game time alone";
  press("btnTS_close");
  EXPECT_EQ(dialogTexts(), std::vector<std::string>{"first"});
  EXPECT_EQ(timeScale(), 1);
  // Paused again so that the 1 read after the second press must come from that press and not from
  // the one before.
  host::clock().setTimeScale(0);
  press("btnTS_close");
  EXPECT_TRUE(dialogTexts().empty());
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(DialogTest, TheMeatNoticeOffersFiftyMeatForAVideo) {
  store({{"game_teach0", 1}});
  Game& g = startGame();
  reachDay();
  // Both values differ from what the press must leave, so the 0 and false below show that the
  // button resets them.
  g.video_index = 3;
  g.video_is_success = true;
  g.makeTS_no_rou(g.other2_layer);
  press("btnVideo");
  EXPECT_TRUE(dialogTexts().empty());
  EXPECT_EQ(g.video_index, 0);
  EXPECT_FALSE(g.video_is_success);
  ASSERT_STREQ(engine().ads().showingName(), "rewarded");
  watchAd();
  // No meat was stored for this test, so the total equals the reward alone.
  EXPECT_EQ(Game::total_rou, 50);
  EXPECT_EQ(dialogTexts(), std::vector<std::string>{"+ 50"});
}
