// Touches, the mouse and keys as game input: buttons, the floating stick, shortcut keys, ads.
#include "frame_fixture.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "button_fixture.h"
#include "host/ads/ad_services.h"
#include "host/backend/ad_overlay.h"
#include "host/backend/input_router.h"
#include "host/input/joystick.h"
#include "host/ui/widgets.h"

using host::ButtonKey;
using host::InputRouter;

namespace {

// Drives an InputRouter directly, without a window, and checks what the game sees of it: the
// button numbers in counter_->taps, the axes of the stick, and whether an ad is still showing.
// SetUp loads the Testbed first, then adds the tap counter, a switched-on stick and a button
// numbered 7. Tests give a pointer id and a position in the 1280x720 frame with y growing
// downwards, while buttons are placed from the centre with y growing upwards. The tables of
// presses and shortcut keys call restart() before each case, because taps add up and the router
// remembers held pointers.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<host::Engine>(host::Engine::Options{});
    engine_->setBackend(&backend_);
    engine_->loadScene("Testbed");
    counter_ = &TapCounter::addTo(*engine_);

    auto stick = std::make_unique<host::SceneObject>("joysk");
    // The plain pointer is taken before the object moves into the scene, which owns it from then
    // on.
    stick_ = stick->addComponent<host::Joystick>("Joystick");
    // With this radius a finger 55 pixels from where it landed gives an axis of 55 / 110 = 0.5,
    // the value many checks below expect.
    stick_->radius = 110;
    stick_->setActivated(true);
    engine_->scene()->root().addChild(std::move(stick));

    addScreenButton(*engine_, "btn_corner", {-500, -250, 0}, 7);  // inside the stick's corner, at (140, 610)
  }
  void TearDown() override { engine_.reset(); }
  // A fresh engine, scene and router, for the next case of a table.
  void restart() {
    TearDown();
    // Also points counter_ and stick_ at the new scene's objects; pointers a test kept from before
    // the restart are no longer valid.
    SetUp();
    // The router outlives the engine, so without a new one a pointer left down in one case would
    // still be held in the next.
    input_ = InputRouter();
  }

  void expectAxes(float h, float v, const char* what) {
    EXPECT_NEAR(stick_->horizontal(), h, 1e-4f) << what;
    EXPECT_NEAR(stick_->vertical(), v, 1e-4f) << what;
  }

  host::Engine& engine() { return *engine_; }
  host::HeadlessBackend backend_;
  std::unique_ptr<host::Engine> engine_;
  TapCounter* counter_ = nullptr;
  host::Joystick* stick_ = nullptr;
  InputRouter input_;
};

}  // namespace

TEST_F(InputTest, PressOnAButtonTapsItAndNotTheStick) {
  input_.pointerDown(engine(), InputRouter::kMouse, 1120, 642);  // the Testbed's 確定
  input_.pointerUp(engine(), InputRouter::kMouse);
  // There is no pointerUp before the check, so the tap must come from the press itself. The point
  // is 10 pixels right of and 10 above the button's centre, in an area where a press on empty
  // ground would start the stick.
  input_.pointerDown(engine(), 5, 150, 600);  // the button in the stick's corner
  EXPECT_EQ(counter_->taps, (std::vector<int>{0, 7}));
  EXPECT_FALSE(stick_->dragged());
}

TEST_F(InputTest, DragInTheLowerLeftFloatsTheStick) {
  // The base lands wherever the finger does, so the press alone gives zero axes although the stick
  // already counts as dragged.
  input_.pointerDown(engine(), InputRouter::kMouse, 300, 500);
  ASSERT_TRUE(stick_->dragged());
  expectAxes(0, 0, "just pressed");
  EXPECT_EQ(stick_->base_x, 300);
  EXPECT_EQ(stick_->base_y, 500);

  input_.pointerMoved(engine(), InputRouter::kMouse, 355, 500);
  expectAxes(0.5f, 0, "half right");
  // The offset (8, 6) is 10 pixels long, a tenth of the way out at most, which reads as zero
  // without ending the drag.
  input_.pointerMoved(engine(), InputRouter::kMouse, 308, 506);
  expectAxes(0, 0, "back in the dead zone");
  EXPECT_TRUE(stick_->dragged());
  // 220 pixels up is twice the radius: the axis stops at 1 and the knob stops 110 above the base,
  // at y = 500 - 110 = 390. Up is positive on the axis although y shrinks on the screen.
  input_.pointerMoved(engine(), InputRouter::kMouse, 300, 280);
  expectAxes(0, 1, "far up, clamped");
  EXPECT_EQ(stick_->knob_x, 300);
  EXPECT_NEAR(stick_->knob_y, 390, 1e-3f);

  input_.pointerUp(engine(), InputRouter::kMouse);
  EXPECT_FALSE(stick_->dragged());
}

TEST_F(InputTest, PressesThatDoNotStartTheStick) {
  struct Case {
    const char* what;
    float x, y;
    bool modal, inactive;
  };
  // The first two points miss the stick's area; the last two use (300, 500), which does start it
  // in other tests, so just the panel or the switch can be what stops it.
  const Case cases[] = {
      {"right half", 700, 500, false, false},
      {"upper part", 200, 200, false, false},
      {"on a modal panel", 300, 500, true, false},
      {"stick switched off", 300, 500, false, true},
  };
  for (const Case& c : cases) {
    restart();
    // Centred 320 left of the middle and 640 wide, the panel covers x from 0 to 640, the whole
    // left half.
    if (c.modal) addModalPanel(engine(), {-320, 0, 0}, {640, 720});
    if (c.inactive) stick_->setActivated(false);
    input_.pointerDown(engine(), InputRouter::kMouse, c.x, c.y);
    // A later move must not start a drag that the press did not; 80 pixels is far outside the dead
    // zone.
    input_.pointerMoved(engine(), InputRouter::kMouse, c.x + 80, c.y);
    EXPECT_FALSE(stick_->dragged()) << c.what;
  }
}

TEST_F(InputTest, DirectionKeysHoldTheStick) {
  using D = InputRouter::Direction;
  // Two keys together give a direction of length 1, not (-1, 1), so each axis is the square root
  // of one half, about 0.707.
  const float d = std::sqrt(0.5f);
  input_.directionKey(engine(), D::Left, true);
  expectAxes(-1, 0, "left");
  input_.directionKey(engine(), D::Up, true);
  expectAxes(-d, d, "left and up");
  // Releasing one of two keys leaves the other in force; the stick is let go when the last one
  // comes up.
  input_.directionKey(engine(), D::Left, false);
  expectAxes(0, 1, "up");
  EXPECT_TRUE(stick_->dragged());
  input_.directionKey(engine(), D::Up, false);
  EXPECT_FALSE(stick_->dragged());
}

TEST_F(InputTest, FingerOnTheStickWinsOverKeysAndOtherFingers) {
  using D = InputRouter::Direction;
  input_.pointerDown(engine(), 1, 300, 500);
  input_.pointerMoved(engine(), 1, 355, 500);
  // The key has no effect on the axes yet, but the router has to remember that it is down for the
  // check after the finger lifts.
  input_.directionKey(engine(), D::Down, true);
  expectAxes(0.5f, 0, "keys while a finger drags");

  // This press is in the stick's area, but the stick is taken. If the second finger were followed,
  // its move 100 pixels left would show as a strong negative axis, and its release would end the
  // drag.
  input_.pointerDown(engine(), 2, 250, 550);
  input_.pointerMoved(engine(), 2, 150, 550);
  input_.pointerUp(engine(), 2);
  expectAxes(0.5f, 0, "a second finger");
  EXPECT_TRUE(stick_->dragged());

  input_.pointerUp(engine(), 1);
  expectAxes(0, -1, "the key still held takes over");
  input_.directionKey(engine(), D::Down, false);
  EXPECT_FALSE(stick_->dragged());
}

TEST_F(InputTest, ASecondFingerTapsAButtonWhileTheFirstKeepsTheStick) {
  input_.pointerDown(engine(), 1, 300, 500);
  input_.pointerMoved(engine(), 1, 355, 500);
  input_.pointerDown(engine(), 2, 1120, 642);  // the Testbed's 確定
  // Moving off the button must neither add a tap nor pull the stick towards this finger.
  input_.pointerMoved(engine(), 2, 1000, 600);
  input_.pointerUp(engine(), 2);
  EXPECT_EQ(counter_->taps, (std::vector<int>{0}));
  expectAxes(0.5f, 0, "the stick still follows the first finger");
  // 55 pixels straight up from the base at (300, 500), so half on the vertical axis and nothing
  // left of the earlier move to the right.
  input_.pointerMoved(engine(), 1, 300, 445);
  expectAxes(0, 0.5f, "and only it");
  input_.pointerUp(engine(), 1);
  EXPECT_FALSE(stick_->dragged());
}

TEST_F(InputTest, TheTopmostButtonUnderAPressTakesIt) {
  struct Case {
    const char* what;
    // Builds the case's scene after the restart. The order of the calls matters: what is added
    // later is drawn later and so lies on top.
    std::function<void(host::Engine&)> place;
    std::vector<int> taps;
  };
  const Case cases[] = {
      {"of two buttons over the point, the one drawn last",
       [](host::Engine& e) {
         addScreenButton(e, "under", {200, 0, 0}, 1);
         // Its centre is 20 pixels right of and 10 above the pressed point, so both buttons are
         // under the press and the drawing order decides.
         addScreenButton(e, "over", {220, 10, 0}, 2);
       },
       {2}},
      {"a modal panel over a button keeps the press from it",
       [](host::Engine& e) {
         addScreenButton(e, "under", {200, 0, 0}, 1);
         addModalPanel(e, {0, 0, 0}, {1280, 720});
       },
       {}},
      {"a button on the modal panel takes it",
       [](host::Engine& e) {
         addModalPanel(e, {0, 0, 0}, {1280, 720});
         addScreenButton(e, "on_dialog", {200, 0, 0}, 3);
       },
       {3}},
      {"a hidden button on top is not there",
       [](host::Engine& e) {
         addScreenButton(e, "under", {200, 0, 0}, 1);
         // addScreenButton returns the new object, so it can be hidden at once; the press then has
         // to reach button 1 below it.
         addScreenButton(e, "hidden", {200, 0, 0}, 4).setActive(false);
       },
       {1}},
  };
  for (const Case& c : cases) {
    restart();
    c.place(engine());
    input_.pointerDown(engine(), InputRouter::kMouse, 840, 360);  // (200, 0) from the centre
    EXPECT_EQ(counter_->taps, c.taps) << c.what;
  }
}

// A key looks for a button marked with its name, taking the one drawn last if several are, but
// presses it just where a tap could get through. The return value tells whether the key was used,
// and has to agree with whether a tap was recorded.
TEST_F(InputTest, ShortcutKeysPressTheTopmostMarkedButtonATapCouldReach) {
  using Keys = std::vector<std::string>;
  struct Case {
    const char* what;
    ButtonKey key;
    std::function<void(host::Engine&)> place;
    std::vector<int> taps;
  };
  const Case cases[] = {
      {"Escape: the marked button drawn last", ButtonKey::Escape,
       [](host::Engine& e) {
         addScreenButton(e, "a", {-300, 100, 0}, 1, Keys{"escape"});
         addScreenButton(e, "b", {300, 100, 0}, 2, Keys{"escape"});
       },
       {2}},
      {"Enter: only buttons marked enter", ButtonKey::Enter,
       [](host::Engine& e) {
         addScreenButton(e, "a", {-300, 100, 0}, 1, Keys{"escape"});
         addScreenButton(e, "b", {0, 100, 0}, 2, Keys{"enter"});
         addScreenButton(e, "c", {300, 100, 0}, 3);
       },
       {2}},
      {"one button answers both keys", ButtonKey::Enter,
       [](host::Engine& e) { addScreenButton(e, "a", {0, 100, 0}, 1, Keys{"escape", "enter"}); }, {1}},
      {"the dialog's marked button, not the one under the dialog", ButtonKey::Escape,
       [](host::Engine& e) {
         addScreenButton(e, "under", {0, 200, 0}, 1, Keys{"escape"});
         addModalPanel(e, {0, 0, 0}, {1280, 720});
         addScreenButton(e, "close", {0, -100, 0}, 2, Keys{"escape"});
       },
       {2}},
      {"nothing when the only marked button is under a dialog", ButtonKey::Escape,
       [](host::Engine& e) {
         addScreenButton(e, "under", {0, 200, 0}, 1, Keys{"escape"});
         addModalPanel(e, {0, 0, 0}, {1280, 720});
       },
       {}},
      {"nothing when a button drawn over it covers it", ButtonKey::Escape,
       [](host::Engine& e) {
         addScreenButton(e, "under", {0, 0, 0}, 1, Keys{"escape"});
         // The 400x400 cover carries no key mark, so Escape presses neither button: not the cover,
         // and not the marked one beneath it.
         addScreenButton(e, "cover", {0, 0, 0}, 3, Keys{}, {400, 400});
       },
       {}},
      {"a hidden marked button is skipped", ButtonKey::Escape,
       [](host::Engine& e) {
         addScreenButton(e, "a", {-300, 100, 0}, 1, Keys{"escape"});
         addScreenButton(e, "b", {300, 100, 0}, 2, Keys{"escape"}).setActive(false);
       },
       {1}},
      {"unmarked buttons never take a key", ButtonKey::Enter, [](host::Engine&) {}, {}},
  };
  for (const Case& c : cases) {
    restart();
    c.place(engine());
    bool taken = input_.shortcutKey(engine(), c.key);
    EXPECT_EQ(counter_->taps, c.taps) << c.what;
    EXPECT_EQ(taken, !c.taps.empty()) << c.what;
  }
}

TEST_F(InputTest, EscapeClosesAnAdAndEnterLeavesIt) {
  // Marked for both keys, so either of them slipping past the ad would show up as a tap.
  addScreenButton(engine(), "btn_back", {0, 0, 0}, 1, {"escape", "enter"});
  showSecondaryAd(engine());
  EXPECT_FALSE(input_.shortcutKey(engine(), ButtonKey::Enter));
  EXPECT_TRUE(engine().ads().showing());
  // No frames have run since the ad appeared: Escape closes it at once, whereas a press on the
  // close button has to wait.
  EXPECT_TRUE(input_.shortcutKey(engine(), ButtonKey::Escape));
  EXPECT_FALSE(engine().ads().showing());
  EXPECT_TRUE(counter_->taps.empty()) << "the key went to the ad, not to the button under it";
}

TEST_F(InputTest, AnAdTakesEveryPressUntilItsCloseButton) {
  input_.pointerDown(engine(), 1, 300, 500);
  showSecondaryAd(engine());
  // The ad appeared while finger 1 was down and no pointer event followed, so update() is where
  // the router gets to notice it and drop the stick.
  input_.update(engine());
  EXPECT_FALSE(stick_->dragged()) << "the ad lets go of the stick";
  // Finger 1 was never lifted, and its further moves must not pick the stick up again.
  input_.pointerMoved(engine(), 1, 355, 500);
  EXPECT_FALSE(stick_->dragged());

  input_.pointerDown(engine(), 2, 1120, 642);
  input_.pointerDown(engine(), 3, 300, 500);
  // The place where the close button will be. Pressed right after the ad appears, it does nothing.
  input_.pointerDown(engine(), 4, 1216, 64);
  EXPECT_TRUE(counter_->taps.empty());
  EXPECT_FALSE(stick_->dragged());
  EXPECT_TRUE(engine().ads().showing()) << "the close button comes after a short wait";

  // 180 frames at 60 per second are 3 seconds, enough for the wait to run down to exactly 0.
  for (int i = 0; i < 180; ++i) engine().runFrame(1.0 / 60);
  EXPECT_EQ(host::adSecondsLeft(engine()), 0);
  input_.pointerDown(engine(), 5, 1120, 642);
  EXPECT_TRUE(engine().ads().showing()) << "only the close button ends it";
  input_.pointerDown(engine(), 6, 1216, 64);
  EXPECT_FALSE(engine().ads().showing());
  input_.pointerDown(engine(), 7, 1120, 642);
  // A single tap: the presses on this button while the ad was up were swallowed, not kept for
  // later.
  EXPECT_EQ(counter_->taps, (std::vector<int>{0}));
}

TEST_F(InputTest, RewardedVideoPaysOnlyWhenClosedAfterItsCountdown) {
  struct Case {
    // Turned into whole frames: 4.9 s is 294 frames, just short of the 5 s countdown, and 5.0 s is
    // 300 frames, which already earns the reward.
    double watched_seconds;
    bool ended_by_press, rewarded;
  } cases[] = {{1.0, true, false},  {4.9, true, false},  {5.0, true, true}, {8.0, true, true},
               {1.0, false, false}, {5.0, false, true}};  // Escape: a skip, or the close button
  // One instance is shared by the whole process, so the handlers, which refer to the local events
  // list, have to be detached before the test ends.
  host::RewardedVideo& video = host::RewardedVideo::instance();
  std::vector<std::string> events;
  video.onRewarded.attach(this, [&](const void*, const host::AdEventArgs&) { events.push_back("rewarded"); });
  video.onClosed.attach(this, [&](const void*, const host::AdEventArgs&) { events.push_back("closed"); });
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ended_by_press ? "closed" : "Escape") + " after " + std::to_string(c.watched_seconds) + " s");
    video.load(host::AdRequest{}, "test-rewarded");
    // 70 frames are about 1.17 seconds, time for the simulated ad to load before it is shown.
    for (int i = 0; i < 70; ++i) engine().runFrame(1.0 / 60);
    video.show();
    ASSERT_TRUE(engine().ads().showing());
    EXPECT_NEAR(host::adSecondsLeft(engine()), 5.0, 1e-9);
    // Rounding keeps a product such as 4.9 * 60 from losing a frame if it comes out slightly under
    // the whole number.
    for (int i = 0; i < std::lround(c.watched_seconds * 60); ++i) engine().runFrame(1.0 / 60);
    EXPECT_TRUE(engine().ads().showing()) << "a video never closes by itself";
    events.clear();
    if (c.ended_by_press) input_.pointerDown(engine(), 1, 1216, 64);
    else EXPECT_TRUE(input_.shortcutKey(engine(), ButtonKey::Escape));
    EXPECT_FALSE(engine().ads().showing());
    // One more frame runs before the comparison, so events delivered on the frame after closing
    // are counted too. The order matters: the reward comes before the close.
    engine().runFrame(1.0 / 60);
    EXPECT_EQ(events, c.rewarded ? (std::vector<std::string>{"rewarded", "closed"}) : std::vector<std::string>{"closed"});
  }
  video.onRewarded.detach(this);
  video.onClosed.detach(this);
}
