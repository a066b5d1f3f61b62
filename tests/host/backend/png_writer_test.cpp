// Screenshots written in bands read back exactly: opaque frames as RGB, others with their alpha,
// whatever their height and however many threads write them.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>

#include "host/backend/png_writer.h"
#include "host/backend/raster_workers.h"

namespace {

// A picture with detail in every row, so that a band joined wrongly shows.
SDL_Surface* pattern(int w, int h, bool translucent) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Translucent alpha runs through the whole range, including 0 at (0, 0), so the colour under
      // a fully transparent pixel has to survive as well.
      uint32_t alpha = translucent ? (x * 7 + y * 3) & 0xff : 0xff;
      // The pitch is in bytes, hence the division by 4 to step by pixels. Neighbouring rows differ
      // by 5 in green: pixel (1, 1) is red 3, green 5, blue 0.
      static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] =
          alpha << 24 | ((x * 3) & 0xff) << 16 | ((y * 5) & 0xff) << 8 | ((x ^ y) & 0xff);
    }
  // The caller owns the surface and frees it.
  return s;
}

TEST(PngWriter, PicturesReadBackAsTheyWere) {
  struct Case {
    int w, h;
    bool translucent;
    int threads;
  };
  // Includes heights that do not divide evenly among the threads, such as 77 rows for 3, and a
  // picture of a single row.
  const Case cases[] = {{1280, 720, false, 8}, {1280, 720, true, 8}, {100, 77, false, 3},
                        {33, 1, true, 1},      {640, 333, false, 1}, {64, 64, true, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.translucent ? " translucent" : ""));
    SDL_Surface* picture = pattern(c.w, c.h, c.translucent);
    host::RasterWorkers workers(c.threads);
    std::string file = ::testing::TempDir() + "png_writer_" + std::to_string(c.w) + "x" + std::to_string(c.h) + ".png";
    std::string error;
    ASSERT_TRUE(host::writePng(*picture, file, workers, error)) << error;
    SDL_Surface* loaded = IMG_Load(file.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    EXPECT_EQ(loaded->format->BytesPerPixel, c.translucent ? 4 : 3) << "RGB when every pixel is opaque";
    // Conversion gives RGB pixels an alpha of 255, the value the opaque pattern was made with, so
    // both kinds compare directly.
    SDL_Surface* back = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_EQ(back->w, c.w);
    ASSERT_EQ(back->h, c.h);
    int differ = 0;
    // Rows are compared one at a time over w * 4 bytes, because the two surfaces may have
    // different pitches and padding.
    for (int y = 0; y < c.h; ++y)
      differ += std::memcmp(static_cast<uint8_t*>(picture->pixels) + y * picture->pitch,
                            static_cast<uint8_t*>(back->pixels) + y * back->pitch, c.w * 4) != 0;
    EXPECT_EQ(differ, 0) << "rows that differ";
    SDL_FreeSurface(back);
    SDL_FreeSurface(loaded);
    SDL_FreeSurface(picture);
  }
}

}  // namespace
