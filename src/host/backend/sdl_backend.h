// The windowed backend: a resizable SDL2 window letterboxed to 1280x720, sound through
// SDL2_mixer, mouse, touch and keyboard input, and frames paced to the target frame rate.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "host/backend/backend.h"
#include "host/backend/input_router.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace host {

class Renderer;
class OffscreenFrame;

class SdlBackend : public Backend {
 public:
  SdlBackend();
  ~SdlBackend() override;

  // Opens the window, the renderer, the font and the sound device (silent when there is none).
  // False with a message when there is no display or the font is missing.
  bool open(std::string& error);

  // Reads every waiting event: quit and Escape return false; taps press buttons or start the
  // joystick; losing focus pauses. Also ends an ad that has played its full length.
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

 private:
  void handle(Engine& engine, const SDL_Event& event);
  void setPaused(Engine& engine, bool paused);
  void close();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_renderer_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<OffscreenFrame> offscreen_;
  std::unique_ptr<AudioDevice> audio_;
  InputRouter input_;
  bool paused_ = false;
  bool quit_ = false;
  uint64_t last_frame_ = 0;
};

}  // namespace host
