// The windowed backend on SDL's offscreen video driver: opening, quitting, focus and pauses.
#include "frame_fixture.h"

#include <chrono>
#include <thread>

#include "host/backend/sdl_backend.h"
#include "host/input/joystick.h"

namespace {

class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
  void TearDown() override { engine_.reset(); }

  void push(const SDL_Event& e) { SDL_PushEvent(const_cast<SDL_Event*>(&e)); }
  void pushWindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    push(e);
  }
  void pushKey(Uint32 type, SDL_Keycode sym, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = code;
    push(e);
  }

  std::unique_ptr<host::Engine> engine_;
  host::SdlBackend window_;
  host::Joystick* stick_ = nullptr;
};

}  // namespace

TEST_F(SdlBackendTest, ArrowKeysDriveTheStickAndEscapeQuits) {
  pushKey(SDL_KEYDOWN, SDLK_RIGHT, SDL_SCANCODE_RIGHT);
  EXPECT_TRUE(window_.pollEvents(*engine_));
  EXPECT_FLOAT_EQ(stick_->horizontal(), 1);
  pushKey(SDL_KEYUP, SDLK_RIGHT, SDL_SCANCODE_RIGHT);
  EXPECT_TRUE(window_.pollEvents(*engine_));
  EXPECT_FALSE(stick_->dragged());
  pushKey(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(window_.pollEvents(*engine_));
}

TEST_F(SdlBackendTest, WindowCloseQuits) {
  SDL_Event e{};
  e.type = SDL_QUIT;
  push(e);
  EXPECT_FALSE(window_.pollEvents(*engine_));
}

TEST_F(SdlBackendTest, LosingFocusPausesAndLetsGoOfTheStick) {
  pushKey(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A);
  window_.pollEvents(*engine_);
  ASSERT_TRUE(stick_->dragged());

  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_TRUE(window_.pollEvents(*engine_));
  EXPECT_TRUE(window_.paused());
  EXPECT_FALSE(stick_->dragged());
  EXPECT_EQ(window_.nextFrame(*engine_), 0.0);

  // Time away from the game is not handed to it as one long frame on return.
  std::this_thread::sleep_for(std::chrono::milliseconds(250));
  pushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
  window_.pollEvents(*engine_);
  EXPECT_FALSE(window_.paused());
  double dt = window_.nextFrame(*engine_);
  EXPECT_GT(dt, 0.0);
  EXPECT_LT(dt, 0.1);

  pushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
  window_.pollEvents(*engine_);
  EXPECT_TRUE(window_.paused());
  pushWindowEvent(SDL_WINDOWEVENT_RESTORED);
  window_.pollEvents(*engine_);
  EXPECT_FALSE(window_.paused());
}

TEST_F(SdlBackendTest, AdWaitsForAClickOnItsCloseButton) {
  showSecondaryAd(*engine_);
  for (int i = 0; i < 360; ++i) engine_->runFrame(1.0 / 60);
  window_.pollEvents(*engine_);
  EXPECT_TRUE(engine_->ads().showing()) << "an ad is closed by the player, never by itself";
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
  EXPECT_TRUE(near(shot.at(510, 490), {255, 150, 40, 255})) << shot.at(510, 490);
}

TEST(SdlBackendOpen, NoDisplayIsAnError) {
  SDL_setenv("SDL_VIDEODRIVER", "no_such_display", 1);
  host::SdlBackend window;
  std::string error;
  EXPECT_FALSE(window.open(error));
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
}
