// The tutorial overlay: the words shown are the ones that go with its picture, day and night.
#include "host/ui/widgets.h"
#include "support/core_fixture.h"

class TutorialTest : public CoreTest {
 protected:
  std::string picture() { return at("ui_teach/img").getComponent<host::Image>()->sprite; }
};

TEST_F(TutorialTest, TheWordsFollowThePicture) {
  startGame();
  frames(125);
  ASSERT_TRUE(visible("ui_teach"));
  EXPECT_EQ(picture(), "game/img_teach0");
  EXPECT_TRUE(visible("ui_teach/img/day"));
  EXPECT_FALSE(visible("ui_teach/img/night"));
  game().btnTeach_close();

  reachNight();
  game().btnTalkClose();
  ASSERT_TRUE(visible("ui_teach"));
  EXPECT_EQ(picture(), "game/img_teach1");
  EXPECT_TRUE(visible("ui_teach/img/night"));
  EXPECT_FALSE(visible("ui_teach/img/day"));
}
