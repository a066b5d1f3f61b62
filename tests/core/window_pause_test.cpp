// The game while its window is away: frozen (frames, banner seconds, stick) and resumed exactly.
#include <SDL.h>

#include "host/app/windowed_frame.h"
#include "host/backend/sdl_backend.h"
#include "host/input/joystick.h"
#include "support/core_fixture.h"

// Plays the game through the real window loop on SDL drivers that need no screen or sound device.
// The tests push events into SDL's queue, and the next windowed frame reads them as it would a
// user's.
class WindowPauseTest : public CoreTest {
 protected:
  void SetUp() override {
    // Both drivers are chosen before window_.open, because SDL looks at these variables when it
    // starts its video and audio.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    CoreTest::SetUp();
    std::string error;
    ASSERT_TRUE(window_.open(error)) << error;
    engine().setBackend(&window_);
  }
  void play(int frames) {
    // A failed ASSERT leaves only this helper, not the test that called it.
    for (int i = 0; i < frames; ++i) ASSERT_TRUE(host::playWindowedFrame(engine(), window_));
  }
  void push(Uint32 type, Uint8 window_event = 0, SDL_Scancode key = SDL_SCANCODE_UNKNOWN) {
    SDL_Event e{};
    e.type = type;
    e.window.event = window_event;
    if (type == SDL_KEYDOWN) {
      e.key.keysym.scancode = key;
      e.key.keysym.sym = SDL_GetKeyFromScancode(key);
    }
    SDL_PushEvent(&e);
  }
  host::Joystick& stick() { return *game().joysk.get(); }

  host::SdlBackend window_;
};

TEST_F(WindowPauseTest, AwayFreezesTheBannerAndTheStickUntilTheWindowIsBack) {
  struct Case {
    const char* what;
    Uint8 away, back;
  } cases[] = {{"focus", SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
               {"minimised", SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}};
  startGame();
  ASSERT_EQ(game().day_state_index, 10) << "the day banner counts real seconds";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No release follows the key press, so the stick is still held when the window goes away and
    // only the pause can let it go.
    push(SDL_KEYDOWN, 0, SDL_SCANCODE_RIGHT);
    play(3);
    ASSERT_TRUE(stick().dragged());
    float banner = game().counter_day;
    long frame = engine().clock().frame();
    double real = engine().clock().realSinceStart();

    push(SDL_WINDOWEVENT, c.away);
    // Five turns of the loop while away must not count as game frames, so the three values are
    // compared exactly.
    play(5);
    EXPECT_TRUE(window_.paused());
    EXPECT_EQ(game().counter_day, banner);
    EXPECT_EQ(engine().clock().frame(), frame);
    EXPECT_EQ(engine().clock().realSinceStart(), real);
    EXPECT_FALSE(stick().dragged()) << "the stick is let go";

    push(SDL_WINDOWEVENT, c.back);
    play(1);
    EXPECT_FALSE(window_.paused());
    EXPECT_EQ(engine().clock().frame(), frame + 1);
    double step = engine().clock().realSinceStart() - real;
    EXPECT_GT(step, 0);
    // One frame at 60 a second is about 0.017 s, so 0.1 leaves room for a slow machine but not for
    // a jump.
    EXPECT_LT(step, 0.1) << "the time away is not handed to the game";
    EXPECT_NEAR(game().counter_day - banner, step, 1e-4) << "the banner goes on from where it stood";
    // The banner must still be up, because the second case measures the same counter.
    EXPECT_EQ(game().day_state_index, 10);
  }
}
