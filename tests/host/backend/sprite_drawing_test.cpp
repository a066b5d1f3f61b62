// Sprites drawn from the atlas in batches look as they did when SDL copied each one: compared,
// pixel by pixel, with SDL's own turned, mirrored and tinted copy of the same raster.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "frame_fixture.h"
#include "host/backend/renderer.h"
#include "host/backend/sprite_atlas.h"
#include "host/templates.h"
#include "sdl_copy.h"

namespace {

constexpr int kSide = 320;
const char* const kSprite = "art/enemy0_head";  // detailed, lopsided and with soft edges

// A software target and a renderer that draws on it.
struct Canvas {
  explicit Canvas(int raster_threads = 0, bool pass_surface = true) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888);
    target = SDL_CreateSoftwareRenderer(surface);
    renderer = std::make_unique<host::Renderer>(target, pass_surface ? surface : nullptr, raster_threads);
    std::string error;
    EXPECT_TRUE(renderer->open(error)) << error;
    clear();
  }
  ~Canvas() {
    renderer.reset();
    SDL_DestroyRenderer(target);
    SDL_FreeSurface(surface);
  }
  void clear() {
    SDL_SetRenderDrawColor(target, 40, 50, 70, 255);
    SDL_RenderClear(target);
    SDL_RenderFlush(target);
  }
  uint32_t at(int x, int y) const { return static_cast<const uint32_t*>(surface->pixels)[y * surface->w + x]; }

  SDL_Surface* surface = nullptr;
  SDL_Renderer* target = nullptr;
  std::unique_ptr<host::Renderer> renderer;
};

// How far two canvases are apart where either shows the sprite: the mean difference of the
// colour channels, and the share of pixels that differ by more than 48 in one of them.
struct Difference {
  double mean = 0, far = 0;
};
Difference differenceOf(const Canvas& a, const Canvas& b, uint32_t background) {
  double sum = 0;
  long pixels = 0, far = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      uint32_t p = a.at(x, y), q = b.at(x, y);
      if (p == background && q == background) continue;
      int most = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        int d = std::abs(static_cast<int>((p >> shift) & 0xff) - static_cast<int>((q >> shift) & 0xff));
        sum += d;
        most = std::max(most, d);
      }
      ++pixels;
      far += most > 48;
    }
  return pixels ? Difference{sum / (3.0 * pixels), static_cast<double>(far) / pixels} : Difference{};
}

// The mean difference of the colour channels of blocks x blocks pixel averages.
double blockDifference(const Canvas& a, const Canvas& b, int block) {
  double sum = 0;
  int blocks = 0;
  for (int by = 0; by + block <= kSide; by += block)
    for (int bx = 0; bx + block <= kSide; bx += block, ++blocks)
      for (int shift = 0; shift < 24; shift += 8) {
        int pa = 0, pb = 0;
        for (int y = by; y < by + block; ++y)
          for (int x = bx; x < bx + block; ++x) pa += (a.at(x, y) >> shift) & 0xff, pb += (b.at(x, y) >> shift) & 0xff;
        sum += std::abs(pa - pb) / static_cast<double>(block * block);
      }
  return sum / (3.0 * blocks);
}

// What drawing a sprite was before the atlas: its raster at the size step of the drawn size,
// copied by SDL with the copy's turn and flips, tinted by colour and alpha modulation.
void copyAsSdlDid(Canvas& canvas, const std::string& path, const Copy& copy, host::Color tint) {
  std::string file = host::Templates::instance().spriteFile(path);
  SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
  ASSERT_NE(rw, nullptr) << file;
  SDL_Surface* raster = IMG_LoadSizedSVG_RW(rw, host::sizeBucket(copy.w), host::sizeBucket(copy.h));
  SDL_RWclose(rw);
  ASSERT_NE(raster, nullptr);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(canvas.target, raster);
  SDL_FreeSurface(raster);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, tint.a);
  SDL_FRect dst{copy.cx - copy.w / 2, copy.cy - copy.h / 2, copy.w, copy.h};
  SDL_FPoint pivot{copy.w / 2, copy.h / 2};
  int flip = (copy.flip_h ? SDL_FLIP_HORIZONTAL : 0) | (copy.flip_v ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(canvas.target, texture, nullptr, &dst, copy.angle, &pivot, static_cast<SDL_RendererFlip>(flip));
  SDL_RenderFlush(canvas.target);
  SDL_DestroyTexture(texture);
}

struct SpriteDrawing : ::testing::Test {
  host::Engine engine{host::Engine::Options{}};

  // Draws what the renderer has been given so far (a frame of a scene-less engine is just that).
  void finish(Canvas& canvas) { canvas.renderer->drawFrame(engine); }
};

TEST_F(SpriteDrawing, LooksAsSdlsOwnCopyDid) {
  struct Case {
    const char* what;
    Copy copy;
    host::Color tint;
  };
  const Case cases[] = {
      {"upright", {160, 160, 120, 150, 0, false, false}, {}},
      {"between pixels", {160.37f, 159.71f, 120.6f, 150.2f, 0, false, false}, {}},
      {"turned", {160, 160, 120, 150, 23, false, false}, {}},
      {"turned back", {161.5f, 158.25f, 120, 150, -47, false, false}, {}},
      {"mirrored", {160, 160, 120, 150, 0, true, false}, {}},
      {"mirrored and turned", {160.4f, 160.6f, 120, 150, 31, true, false}, {}},
      {"a quarter turn", {160, 160, 120, 150, 90, false, false}, {}},
      {"shrunk from its raster", {160, 160, 97.3f, 131.8f, 7, false, false}, {}},
      {"tinted and half seen", {160, 160, 120, 150, 12, false, false}, {200, 120, 80, 128}},
  };
  for (const Case& c : cases) {
    Canvas ours, sdls;
    ours.renderer->drawSprite(kSprite, c.copy.corners(), c.tint, 1, c.copy.flip_h);
    finish(ours);
    copyAsSdlDid(sdls, kSprite, c.copy, c.tint);
    Difference d = differenceOf(ours, sdls, sdls.at(0, 0));
    // SDL's turning filters a little differently: upright copies match to the last bit or so.
    EXPECT_LT(d.mean, c.copy.angle == 0 || c.copy.angle == 90 ? 0.5 : 5.0) << c.what;
    EXPECT_LT(d.far, 0.03) << c.what;
  }
}

TEST_F(SpriteDrawing, AShownPartIsWhereTheWholeWouldBe) {
  // The image fill keeps the left part of what is seen; of a mirrored sprite, its right part.
  for (bool mirrored : {false, true}) {
    Copy whole{160, 160, 120, 150, 0, mirrored, false};
    Canvas cut, full;
    cut.renderer->drawSprite(kSprite, whole.corners(), {}, 0.5f, mirrored);
    finish(cut);
    full.renderer->drawSprite(kSprite, whole.corners(), {}, 1, mirrored);
    finish(full);
    uint32_t background = full.at(0, 0);
    int differs_left = 0, shown_right = 0;
    for (int y = 85; y < 235; ++y) {
      for (int x = 100; x < 158; ++x) differs_left += cut.at(x, y) != full.at(x, y);
      for (int x = 162; x < 220; ++x) shown_right += cut.at(x, y) != background;
    }
    EXPECT_EQ(differs_left, 0) << (mirrored ? "mirrored" : "upright") << ": the left half as when whole";
    EXPECT_EQ(shown_right, 0) << (mirrored ? "mirrored" : "upright") << ": nothing on the right";
  }
}

TEST_F(SpriteDrawing, ManyThreadsDrawThePictureOneThreadDraws) {
  Canvas alone(1), together(8);
  for (Canvas* canvas : {&alone, &together}) {
    // Enough sprites, overlapping, for the work to be shared out in bands.
    for (int i = 0; i < 60; ++i) {
      Copy copy{30.0f + (i * 37) % 260, 30.0f + (i * 53) % 260, 70, 90, i * 13.0f, i % 3 == 0, false};
      canvas->renderer->drawSprite(kSprite, copy.corners(), {255, 255, 255, static_cast<uint8_t>(120 + i)}, 1,
                                   copy.flip_h);
    }
    finish(*canvas);
  }
  EXPECT_EQ(0, std::memcmp(alone.surface->pixels, together.surface->pixels, kSide * kSide * 4));
}

TEST_F(SpriteDrawing, SdlTrianglesFromTheAtlasDrawTheSamePicture) {
  // Without its surface a software renderer is drawn on by SDL, as a GPU is: the batch goes out
  // as textured triangles from the atlas pages.
  Canvas pixels, triangles(0, false);
  for (Canvas* canvas : {&pixels, &triangles}) {
    for (int i = 0; i < 12; ++i) {
      Copy copy{50.0f + (i % 4) * 70, 60.0f + (i / 4) * 90, 60, 75, i * 29.0f, i % 2 == 1, false};
      canvas->renderer->drawSprite(kSprite, copy.corners(), {}, 1, copy.flip_h);
    }
    finish(*canvas);
  }
  // SDL's software triangles sample the nearest texel: alike in blocks of 8 x 8 pixels (a sprite
  // upside down, mirrored or with the wrong part of its page differs three times as much).
  EXPECT_LT(blockDifference(pixels, triangles, 8), 4.0);
}

}  // namespace
