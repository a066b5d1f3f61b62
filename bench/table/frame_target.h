// Where the benchmarks draw frames: the software renderer on a 1280x720 surface (as for every
// screenshot), or an accelerated renderer on a hidden window when the machine has one.
#pragma once
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace host {
class Engine;
class Renderer;
}  // namespace host

class FrameTarget {
 public:
  enum class Kind { Software, Accelerated };
  // raster_threads: how many threads draw a software frame's sprites (0: the renderer's choice).
  explicit FrameTarget(Kind kind, int raster_threads = 0);
  ~FrameTarget();
  // False (with the reason) when this kind of renderer cannot be had here.
  bool ready() const { return renderer_ != nullptr; }
  const std::string& why() const { return why_; }
  // The SDL renderer's own name ("software", "opengl", ...).
  std::string name() const;

  // Clears, draws the engine's frame and waits until every pixel is in place.
  void draw(host::Engine& engine);

 private:
  void finish();

  std::string why_;
  SDL_Surface* surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::unique_ptr<host::Renderer> renderer_;
};
