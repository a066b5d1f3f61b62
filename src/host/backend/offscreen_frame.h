// A 1280x720 software surface with its own renderer: the frame is drawn there exactly as in
// the window (same Renderer) and saved as a PNG. Needs no display and no video driver.
#pragma once
#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace host {

class Engine;
class Renderer;

class OffscreenFrame {
 public:
  OffscreenFrame();
  ~OffscreenFrame();
  OffscreenFrame(const OffscreenFrame&) = delete;
  OffscreenFrame& operator=(const OffscreenFrame&) = delete;

  // Draws the engine's current frame and writes it to png_path. False with a message (naming
  // the path when the file cannot be written).
  bool capture(Engine& engine, const std::string& png_path, std::string& error);

 private:
  bool ready(std::string& error);

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace host
