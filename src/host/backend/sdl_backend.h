// The windowed backend: a resizable SDL2 window letterboxed to 1280x720 (F11 or Alt+Enter for
// full screen), sound through SDL2_mixer, mouse, touch and keyboard input, frames paced.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "host/backend/backend.h"
#include "host/backend/input_router.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_KeyboardEvent;
union SDL_Event;

namespace host {

class Renderer;
class OffscreenFrame;

class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;

  // Opens the window (titled, with the icon from the running engine's assets), the renderer,
  // the font and the sound device (silent when there is none). False with a message when
  // there is no display or the font is missing.
  bool open(std::string& error);

  // Reads every waiting event: taps press buttons or start the joystick; Escape and Enter (or
  // Space) press the buttons marked with them; losing focus or being minimised pauses. Also
  // ends an ad that has played its full length. False once the player has quit.
  bool pollEvents(Engine& engine) override;
  // Draws the scene (and the ad over it) to the window.
  void present(Engine& engine) override;
  // Waits until the next frame is due at the target frame rate and returns the real seconds
  // since the previous frame (0 while paused; no backlog after a pause).
  double nextFrame(Engine& engine) override;
  // Draws the current frame once more on a 1280x720 surface and writes it as a PNG.
  bool screenshot(Engine& engine, const std::string& png_path, std::string& error) override;
  AudioDevice& audio() override { return *audio_; }
  // True while the window is in the background or minimised: skip runFrame then.
  bool paused() const override { return paused_; }
  // Whether the window covers the whole screen (F11 or Alt+Enter switch it).
  bool fullscreen() const;

 private:
  void handle(Engine& engine, const SDL_Event& event);
  void keyDown(Engine& engine, const SDL_KeyboardEvent& key);
  void toggleFullscreen();
  void setIcon();
  void setPaused(Engine& engine, bool paused);
  void close();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_renderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<OffscreenFrame> offscreen_;
  std::unique_ptr<AudioDevice> audio_;
  InputRouter input_;
  bool paused_ = false;
  uint64_t last_frame_ = 0;
};

}  // namespace host
