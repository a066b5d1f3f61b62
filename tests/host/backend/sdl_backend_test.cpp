// The windowed backend on SDL's offscreen driver: keys, touches, full screen, quitting, pauses.
#include "frame_fixture.h"

#include <chrono>
#include <thread>

#include "button_fixture.h"
#include "host/backend/sdl_backend.h"
#include "host/input/joystick.h"

namespace {

// Feeds made-up SDL events to a real SdlBackend and checks how they reach the game. The push
// helpers place an event in SDL's queue, where it has no effect until pollEvents() takes it out
// and passes it on to the engine; its result is false once the program should end. SetUp chooses
// the drivers, opens the window, hands it to the engine and then loads the Testbed with a
// switched-on stick, whose axes and drag state show what arrived.
class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads the driver names when it starts its subsystems, so both have to be set before
    // open().
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine_ = std::make_unique<host::Engine>(host::Engine::Options{});
    std::string error;
    ASSERT_TRUE(window_.open(error)) << error;
    engine_->setBackend(&window_);
    engine_->loadScene("Testbed");
    auto obj = std::make_unique<host::SceneObject>("joysk");
    stick_ = obj->addComponent<host::Joystick>("Joystick");
    stick_->setActivated(true);
    engine_->scene()->root().addChild(std::move(obj));
  }
  // The engine has to go first, while window_, which it points to, still exists: left to the
  // destructor, window_ would be destroyed before it, being declared later.
  void TearDown() override { engine_.reset(); }

  // SDL copies the event into its queue, so the helpers can pass a local one; the cast is there
  // because the function takes a non-const pointer.
  void push(const SDL_Event& e) { SDL_PushEvent(const_cast<SDL_Event*>(&e)); }
  void pushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    push(e);
  }
  void pushKey(Uint32 type, SDL_Keycode sym, SDL_Scancode code, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    push(e);
  }
  void pushMouseDown(Uint32 which, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  void pushFingerDown(SDL_TouchID touch, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    // SDL gives finger positions as fractions of the window, so logical pixels are divided by the
    // frame size: x = 300 becomes about 0.234.
    e.tfinger.x = x / 1280;
    e.tfinger.y = y / 720;
    push(e);
  }

  std::unique_ptr<host::Engine> engine_;
  host::SdlBackend window_;
  host::Joystick* stick_ = nullptr;
};

}  // namespace

TEST_F(SdlBackendTest, ArrowKeysAndWasdDriveTheStick) {
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode code;
    float h, v;
  } cases[] = {{SDLK_RIGHT, SDL_SCANCODE_RIGHT, 1, 0}, {SDLK_a, SDL_SCANCODE_A, -1, 0},
               {SDLK_w, SDL_SCANCODE_W, 0, 1}, {SDLK_DOWN, SDL_SCANCODE_DOWN, 0, -1}};
  for (const Case& c : cases) {
    pushKey(SDL_KEYDOWN, c.sym, c.code);
    EXPECT_TRUE(window_.pollEvents(*engine_));
    EXPECT_FLOAT_EQ(stick_->horizontal(), c.h) << SDL_GetKeyName(c.sym);
    EXPECT_FLOAT_EQ(stick_->vertical(), c.v) << SDL_GetKeyName(c.sym);
    // Released before the next key, so that each case reads one key alone and also sees the stick
    // let go.
    pushKey(SDL_KEYUP, c.sym, c.code);
    EXPECT_TRUE(window_.pollEvents(*engine_));
    EXPECT_FALSE(stick_->dragged()) << SDL_GetKeyName(c.sym);
  }
}

// Return, the Enter key of the number pad and Space all count as "enter"; Escape goes to its own
// button, and pollEvents() still asks to carry on.
TEST_F(SdlBackendTest, EscapeEnterAndSpacePressMarkedButtonsInsteadOfQuitting) {
  TapCounter& counter = TapCounter::addTo(*engine_);
  addScreenButton(*engine_, "back", {-300, 0, 0}, 1, {"escape"});
  addScreenButton(*engine_, "ok", {300, 0, 0}, 2, {"enter"});
  struct Case {
    SDL_Keycode sym;
    SDL_Scancode code;
    int pressed;
  } cases[] = {{SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 1},
               {SDLK_RETURN, SDL_SCANCODE_RETURN, 2},
               {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 2},
               {SDLK_SPACE, SDL_SCANCODE_SPACE, 2}};
  for (const Case& c : cases) {
    // The counter and both buttons stay for all cases, so earlier taps are cleared to compare one
    // key at a time.
    counter.taps.clear();
    pushKey(SDL_KEYDOWN, c.sym, c.code);
    EXPECT_TRUE(window_.pollEvents(*engine_)) << SDL_GetKeyName(c.sym) << " does not quit";
    EXPECT_EQ(counter.taps, std::vector<int>{c.pressed}) << SDL_GetKeyName(c.sym);
  }
}

TEST_F(SdlBackendTest, AHeldKeyPressesOnce) {
  TapCounter& counter = TapCounter::addTo(*engine_);
  addScreenButton(*engine_, "ok", {300, 0, 0}, 2, {"enter"});
  pushKey(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN);
  // The last argument marks the event as a key repeat, which SDL sends while a key stays down. Of
  // the three presses in the queue, the first alone may tap.
  pushKey(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, 1);
  pushKey(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, 1);
  window_.pollEvents(*engine_);
  EXPECT_EQ(counter.taps, std::vector<int>{2});
}

TEST_F(SdlBackendTest, F11AndAltEnterSwitchFullScreen) {
  TapCounter& counter = TapCounter::addTo(*engine_);
  // Marked for Enter, so an Alt+Enter that was also treated as a plain Enter would leave a tap
  // behind.
  addScreenButton(*engine_, "ok", {300, 0, 0}, 2, {"enter"});
  ASSERT_FALSE(window_.fullscreen());
  pushKey(SDL_KEYDOWN, SDLK_F11, SDL_SCANCODE_F11);
  window_.pollEvents(*engine_);
  EXPECT_TRUE(window_.fullscreen());
  pushKey(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT);
  window_.pollEvents(*engine_);
  EXPECT_FALSE(window_.fullscreen());
  EXPECT_TRUE(counter.taps.empty()) << "Alt+Enter is not Enter";
}

TEST_F(SdlBackendTest, EventsSdlMakesUpFromOtherDevicesAreLeftOut) {
  pushMouseDown(SDL_TOUCH_MOUSEID, 300, 500);  // the mouse SDL imitates from a finger
  window_.pollEvents(*engine_);
  EXPECT_FALSE(stick_->dragged());
  pushFingerDown(SDL_MOUSE_TOUCHID, 0, 300, 500);  // the finger SDL imitates from the mouse
  window_.pollEvents(*engine_);
  EXPECT_FALSE(stick_->dragged());

  pushFingerDown(1, 4, 300, 500);  // a real finger
  window_.pollEvents(*engine_);
  EXPECT_TRUE(stick_->dragged());
  // The position went through a fraction of the window and back, so a small rounding error is
  // allowed.
  EXPECT_NEAR(stick_->base_x, 300, 0.01f);
  EXPECT_NEAR(stick_->base_y, 500, 0.01f);
}

TEST_F(SdlBackendTest, AQuitRequestEndsTheLoop) {
  EXPECT_TRUE(window_.pollEvents(*engine_));
  // Takes effect at the next pollEvents(), without any event in the queue.
  window_.requestQuit();
  EXPECT_FALSE(window_.pollEvents(*engine_));
}

TEST_F(SdlBackendTest, WindowCloseQuits) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  push(e);
  EXPECT_FALSE(window_.pollEvents(*engine_));
}

TEST_F(SdlBackendTest, LosingFocusPausesAndLetsGoOfTheStick) {
  // The key is never released here: losing focus has to end the drag, since the key-up may go to
  // another window.
  pushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A);
  window_.pollEvents(*engine_);
  ASSERT_TRUE(stick_->dragged());

  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(window_.pollEvents(*engine_));
  EXPECT_TRUE(window_.paused());
  EXPECT_FALSE(stick_->dragged());
  // A paused game gets a frame length of exactly zero.
  EXPECT_EQ(window_.nextFrame(*engine_), 0.0);

  // Time away from the game is not handed to it as one long frame on return.
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  window_.pollEvents(*engine_);
  EXPECT_FALSE(window_.paused());
  // The pause lasted at least 0.25 s, so the upper limit of 0.1 s fails if any large part of it is
  // counted in the first frame back.
  double dt = window_.nextFrame(*engine_);
  EXPECT_GT(dt, 0.0);
  EXPECT_LT(dt, 0.1);

  // Minimizing pauses just as losing focus does, and restoring resumes without a focus event.
  pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  window_.pollEvents(*engine_);
  EXPECT_TRUE(window_.paused());
  pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  window_.pollEvents(*engine_);
  EXPECT_FALSE(window_.paused());
}

TEST_F(SdlBackendTest, AdWaitsForAClickOnItsCloseButton) {
  showSecondaryAd(*engine_);
  // Six seconds of frames, twice what the close button needs to become usable in the router's
  // tests.
  for (int i = 0; i < 360; ++i) engine_->runFrame(1.0 / 60);
  window_.pollEvents(*engine_);
  EXPECT_TRUE(engine_->ads().showing()) << "an ad is closed by the player, never by itself";
  // The device id stays 0, so this counts as a real mouse and not as one SDL imitates from a
  // finger.
  SDL_Event click{};
  click.type = SDL_MOUSEBUTTONDOWN;
  click.button.button = SDL_BUTTON_LEFT;
  click.button.x = 1216;
  click.button.y = 64;
  push(click);
  window_.pollEvents(*engine_);
  EXPECT_FALSE(engine_->ads().showing());
}

TEST_F(SdlBackendTest, ScreenshotIsTheLogicalFrame) {
  window_.present(*engine_);
  std::string file = ::testing::TempDir() + "render_window_shot.png";
  std::string error;
  ASSERT_TRUE(window_.screenshot(*engine_, file, error)) << error;
  Picture shot(file);
  ASSERT_TRUE(shot.loaded());
  EXPECT_EQ(shot.width(), 1280);
  EXPECT_EQ(shot.height(), 720);
  // The orange of the front square, at the point where it overlaps the blue one, so the scene
  // itself was drawn and not an empty frame of the right size.
  EXPECT_TRUE(near(shot.at(510, 490), {255, 150, 40, 255})) << shot.at(510, 490);
}

// Does without the fixture, whose SetUp would open a window on a working driver. The bad driver
// name stays in the environment afterwards, but SetUp overwrites it for any fixture test that
// follows.
TEST(SdlBackendOpen, NoDisplayIsAnError) {
  SDL_setenv("SDL_VIDEODRIVER", "no_such_display", 1);
  host::SdlBackend window;
  std::string error;
  EXPECT_FALSE(window.open(error));
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
}
