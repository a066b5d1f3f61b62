// An engine running the Testbed scene on the headless backend, with a way to take a
// screenshot and read its pixels back from the PNG file.
#pragma once
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "host/backend/headless_backend.h"
#include "host/engine.h"

struct Rgba {
  int r = 0, g = 0, b = 0, a = 0;
};

// A PNG loaded back from disk, as 8-bit RGBA.
class Picture {
 public:
  explicit Picture(const std::string& file) {
    if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool loaded() const { return surface_ != nullptr; }
  int width() const { return surface_ ? surface_->w : 0; }
  int height() const { return surface_ ? surface_->h : 0; }
  Rgba at(int x, int y) const {
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // How many pixels of the rectangle satisfy the test.
  template <class Test>
  int count(int x0, int y0, int x1, int y1, Test test) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += test(at(x, y)) ? 1 : 0;
    return n;
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

inline bool near(const Rgba& got, const Rgba& want, int tolerance = 12) {
  return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
         std::abs(got.b - want.b) <= tolerance;
}

inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

// Lets the simulated secondary ad load (1 s of frames), then puts it on screen.
inline void showSecondaryAd(host::Engine& engine) {
  engine.ads().initSecondary("testbed");
  for (int i = 0; i < 70; ++i) engine.runFrame(1.0 / 60);
  engine.ads().showSecondary();
  ASSERT_TRUE(engine.ads().showing());
}

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<host::Engine>(host::Engine::Options{});
    engine_->setBackend(&backend_);
    engine_->loadScene("Testbed");
    engine_->runFrame(1.0 / 60);
  }
  void TearDown() override { engine_.reset(); }

  host::Engine& engine() { return *engine_; }
  host::SceneObject& object(const std::string& path) {
    host::SceneObject* o = engine_->scene()->find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
  // Renders the current frame to a PNG named after the test and loads it back.
  std::unique_ptr<Picture> shoot(const std::string& suffix = "") {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string file = ::testing::TempDir() + "render_" + info->name() + suffix + ".png";
    std::string error;
    EXPECT_TRUE(backend_.screenshot(*engine_, file, error)) << error;
    auto picture = std::make_unique<Picture>(file);
    EXPECT_TRUE(picture->loaded()) << file;
    return picture;
  }

  host::HeadlessBackend backend_;
  std::unique_ptr<host::Engine> engine_;
};
