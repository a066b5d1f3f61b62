/*
 * Runs the game in an SDL window: it opens video, window, renderer and sound, turns SDL events
 * into calls on the input router, paces the frames and draws them. The open step must succeed
 * before frames are presented, and a failure after video has started undoes what was made so far.
 * Pausing ties the parts together: it releases held input, holds the sound, blocks new presses and
 * restarts the frame clock, which the frame pacing reads.
 */
#include "host/backend/sdl_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <iostream>

#include "host/backend/offscreen_frame.h"
#include "host/backend/renderer.h"
#include "host/backend/screen_mapping.h"
#include "host/backend/sdl_audio.h"
#include "host/base/silent_audio.h"
#include "host/engine.h"
#include "host/templates.h"

namespace host {

namespace {

// Scancodes name physical keys, so the WASD block stays in place on other keyboard layouts. When
// the result is false, d is left untouched.
bool directionOf(SDL_Scancode key, InputRouter::Direction& d) {
  switch (key) {
    case SDL_SCANCODE_LEFT: case SDL_SCANCODE_A: d = InputRouter::Direction::Left; return true;
    case SDL_SCANCODE_RIGHT: case SDL_SCANCODE_D: d = InputRouter::Direction::Right; return true;
    case SDL_SCANCODE_UP: case SDL_SCANCODE_W: d = InputRouter::Direction::Up; return true;
    case SDL_SCANCODE_DOWN: case SDL_SCANCODE_S: d = InputRouter::Direction::Down; return true;
    default: return false;
  }
}

// The WAV file of a clip, only for clip names that stay inside the assets folder.
std::string clipFile(const std::string& clip) {
  std::string relative = clip + ".wav";
  return assetFileExists(relative) ? engine().assetPath(relative) : std::string();
}

}  // namespace

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
  // The engine must not keep a pointer to a destroyed backend; one that has since been given
  // another backend is left alone.
  if (Engine* e = Engine::current(); e && e->backend() == this) e->setBackend(nullptr);
  close();
}

// Also runs on a half-finished open, so each handle is checked first. Renderer goes before the SDL
// renderer because its atlas textures belong to that renderer, and the SDL renderer goes before
// its window. The pointers are cleared so that the destructor's call after a failed open finds
// nothing to destroy twice.
void SdlBackend::close() {
  offscreen_.reset();
  renderer_.reset();
  audio_.reset();
  if (sdl_renderer_) SDL_DestroyRenderer(sdl_renderer_);
  if (window_) SDL_DestroyWindow(window_);
  sdl_renderer_ = nullptr;
  window_ = nullptr;
  if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlBackend::open(std::string& error) {
  // Fingers arrive as finger events and the mouse as mouse events; SDL's imitations of one by
  // the other would press everything twice.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display (") + SDL_GetError() + ")";
    return false;
  }
  window_ = SDL_CreateWindow("Nightwall 末日圍牆", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kLogicalWidth,
                             kLogicalHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    close();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kLogicalWidth / 2, kLogicalHeight / 2);
  setIcon();
  sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Without an accelerated renderer the window is still usable through SDL's software one.
  if (!sdl_renderer_) sdl_renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!sdl_renderer_) {
    error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
    close();
    return false;
  }
  // This gives the letterboxing, and also makes SDL report mouse positions in logical pixels,
  // which handle() relies on.
  SDL_RenderSetLogicalSize(sdl_renderer_, kLogicalWidth, kLogicalHeight);
  renderer_ = std::make_unique<Renderer>(sdl_renderer_);
  if (!renderer_->open(error)) {
    close();
    return false;
  }

  std::string why;
  audio_ = MixerAudio::open(clipFile, why);
  // Missing sound does not fail the open; the silent device keeps audio_ non-null, as audio()
  // dereferences it.
  if (!audio_) {
    std::cerr << "nightwall: no audio device (" << why << "); the game runs silent\n";
    audio_ = std::make_unique<SilentAudio>();
  }
  // The clock starts after the loading above, so the first frame does not count that time.
  last_frame_ = SDL_GetPerformanceCounter();
  return true;
}

bool SdlBackend::pollEvents(Engine& engine) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) handle(engine, event);
  // Runs once per call after the queue is empty, whether or not any event arrived.
  input_.update(engine);
  return !quitRequested();
}

void SdlBackend::setIcon() {
  std::string file = engine().assetPath("art/icon.svg");
  SDL_Surface* icon = IMG_Load(file.c_str());
  if (!icon) {
    std::cerr << "nightwall: no window icon (" << file << ": " << IMG_GetError() << ")\n";
    return;
  }
  SDL_SetWindowIcon(window_, icon);
  SDL_FreeSurface(icon);
}

// The desktop full-screen flag includes the SDL_WINDOW_FULLSCREEN bit, so this test recognises the
// mode that toggleFullscreen() sets.
bool SdlBackend::fullscreen() const { return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlBackend::toggleFullscreen() {
  SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// Direction keys are settled first and return even on a repeat, so the router hears one press
// until the key comes up. The other keys act on the press alone.
void SdlBackend::keyDown(Engine& engine, const SDL_KeyboardEvent& key) {
  InputRouter::Direction d;
  if (directionOf(key.keysym.scancode, d)) {
    if (!key.repeat) input_.directionKey(engine, d, true);
    return;
  }
  if (key.repeat) return;  // holding Enter presses once
  SDL_Keycode sym = key.keysym.sym;
  bool enter = sym == SDLK_RETURN || sym == SDLK_KP_ENTER;
  // Alt+Enter is tested before plain Enter, so switching to full screen does not also press a
  // button marked with Enter.
  if (sym == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT)))
    toggleFullscreen();
  else if (sym == SDLK_ESCAPE)
    input_.shortcutKey(engine, ButtonKey::Escape);
  else if (enter || sym == SDLK_SPACE)
    input_.shortcutKey(engine, ButtonKey::Enter);
}

// While paused, new presses from mouse and fingers are dropped, but motions and releases still
// reach the router. Each finger keeps its own id there, so several can be down at once beside the
// mouse.
void SdlBackend::handle(Engine& engine, const SDL_Event& e) {
  InputRouter::Direction d;
  switch (e.type) {
    case SDL_QUIT: requestQuit(); break;
    case SDL_KEYDOWN: keyDown(engine, e.key); break;
    case SDL_KEYUP:
      if (directionOf(e.key.keysym.scancode, d)) input_.directionKey(engine, d, false);
      break;
    // The renderer has already mapped mouse positions into the logical 1280x720 screen.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !paused_)
        input_.pointerDown(engine, InputRouter::kMouse, float(e.button.x), float(e.button.y));
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID)
        input_.pointerMoved(engine, InputRouter::kMouse, float(e.motion.x), float(e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
        input_.pointerUp(engine, InputRouter::kMouse);
      break;
    // Finger positions come normalised over the logical viewport (the renderer maps them from
    // the window), so the logical point is a plain scale. Fingers SDL makes up from the mouse
    // carry the mouse's touch id and are left out: the mouse events already tell.
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId != SDL_MOUSE_TOUCHID && !paused_)
        input_.pointerDown(engine, e.tfinger.fingerId, e.tfinger.x * kLogicalWidth, e.tfinger.y * kLogicalHeight);
      break;
    case SDL_FINGERMOTION:
      if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
        input_.pointerMoved(engine, e.tfinger.fingerId, e.tfinger.x * kLogicalWidth, e.tfinger.y * kLogicalHeight);
      break;
    case SDL_FINGERUP:
      if (e.tfinger.touchId != SDL_MOUSE_TOUCHID) input_.pointerUp(engine, e.tfinger.fingerId);
      break;
    // One switch away can send several of these events, such as minimised and focus lost;
    // setPaused() ignores those that change nothing.
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_HIDDEN:  // also a browser tab in the background
        case SDL_WINDOWEVENT_MINIMIZED: setPaused(engine, true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED: setPaused(engine, false); break;
        default: break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERBACKGROUND: setPaused(engine, true); break;
    case SDL_APP_DIDENTERFOREGROUND: setPaused(engine, false); break;
    default: break;
  }
}

void SdlBackend::setPaused(Engine& engine, bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  // The release of a key or finger may go to another window, which would leave it held here after
  // the return.
  if (paused) input_.releaseAll(engine);
  // The silent device is not a MixerAudio, so the cast gives null and there is nothing to hold.
  if (auto* mixer = dynamic_cast<MixerAudio*>(audio_.get())) mixer->pauseAll(paused);
  // The time spent away is not a frame: the clock starts again from now.
  last_frame_ = SDL_GetPerformanceCounter();
}

// Sleeps for most of the wait and spins through the rest, because SDL_Delay may oversleep. At 60
// frames per second the target is 16.67 ms: with 5 ms gone, 11.67 ms remain, so it sleeps 10 ms
// and then polls the counter for the last 1.67 ms.
double SdlBackend::nextFrame(Engine& engine) {
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  if (paused_) {
    SDL_Delay(50);  // idle in the background, looking for the way back now and then
    last_frame_ = SDL_GetPerformanceCounter();
    return 0;
  }
  int fps = engine.clock().targetFrameRate();
  // A frame rate of 0 or less means no waiting: the loop ends on its first pass.
  double target = fps > 0 ? 1.0 / fps : 0;
  uint64_t now = SDL_GetPerformanceCounter();
  for (;;) {
    double elapsed = static_cast<double>(now - last_frame_) / frequency;
    // The counter is unsigned, so a reading earlier than last_frame_ would wrap to a huge elapsed
    // time; it ends the wait, and dt becomes 0 below.
    if (now < last_frame_ || elapsed >= target) break;
    double remaining = target - elapsed;
    if (remaining > 0.002) SDL_Delay(static_cast<Uint32>((remaining - 0.001) * 1000));
    now = SDL_GetPerformanceCounter();
  }
  double dt = now > last_frame_ ? static_cast<double>(now - last_frame_) / frequency : 0;
  // Measured from the actual time rather than the due time, so a late frame is not made up for by
  // shorter ones.
  last_frame_ = now;
  return dt;
}

void SdlBackend::present(Engine& engine) {
  if (!sdl_renderer_) return;
  SDL_SetRenderDrawColor(sdl_renderer_, 0, 0, 0, 255);
  // The clear covers the whole window, including the bars outside the logical screen.
  SDL_RenderClear(sdl_renderer_);
  renderer_->drawFrame(engine);
  SDL_RenderPresent(sdl_renderer_);
}

bool SdlBackend::screenshot(Engine& engine, const std::string& png_path, std::string& error) {
  // Made on the first screenshot and kept for later ones until close().
  if (!offscreen_) offscreen_ = std::make_unique<OffscreenFrame>();
  return offscreen_->capture(engine, png_path, error);
}

}  // namespace host
