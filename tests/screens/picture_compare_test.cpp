// The screen comparison's tolerance, tried on real screens: it must let a picture drawn a
// fraction of a pixel off pass, and catch a wrong text, a missing panel and a moved button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "screens/picture.h"
#include "screens/shots.h"

namespace {

using screens::Picture;

// The screen of a short script's one shot, "screen".
Picture screenOf(const std::string& script, int seed = 1) {
  screens::Shots shots = screens::playShots(script + "shot @OUT@/screen.png\n", seed);
  EXPECT_EQ(shots.exit_code, 0) << shots.err;
  return shots.pictures["screen"];
}

const std::string kShelter =
    "store game_teach0 1\nstore first_game 1\nstart\npress btnStart\nwait 2.5\ncall openRoom\nwait 0.5\n";

// The picture resampled as if everything on it were drawn (dx, dy) pixels further, with the
// bilinear filtering a renderer uses for a sprite between pixels.
Picture drawnOff(const Picture& p, double dx, double dy) {
  Picture q = p;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      const double sx = x - dx, sy = y - dy;
      const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
      const double fx = sx - x0, fy = sy - y0;
      auto at = [&](int xx, int yy, int c) {
        return double(p.at(std::clamp(xx, 0, p.width - 1), std::clamp(yy, 0, p.height - 1))[c]);
      };
      for (int c = 0; c < 4; ++c)
        q.at(x, y)[c] = static_cast<uint8_t>(std::lround(at(x0, y0, c) * (1 - fx) * (1 - fy) + at(x0 + 1, y0, c) * fx * (1 - fy) +
                                                         at(x0, y0 + 1, c) * (1 - fx) * fy + at(x0 + 1, y0 + 1, c) * fx * fy));
    }
  return q;
}

// The rectangle (x, y, w, h) of the picture moved down by `by` pixels, the strip it leaves
// filled with the row above it.
Picture movedDown(const Picture& p, int x, int y, int w, int h, int by) {
  Picture q = p;
  for (int row = y + h + by - 1; row >= y; --row)
    for (int col = x; col < x + w; ++col)
      std::copy_n(p.at(col, row - by >= y ? row - by : y - 1), 4, q.at(col, row));
  return q;
}

TEST(ScreenTolerance, ADrawingAFractionOfAPixelOffPasses) {
  const Picture shelter = screenOf(kShelter);
  ASSERT_FALSE(shelter.empty());
  EXPECT_TRUE(screens::compare(shelter, shelter).matches());
  for (double off : {0.1, 0.25, 0.4}) {
    screens::Difference d = screens::compare(shelter, drawnOff(shelter, off, off / 2));
    EXPECT_TRUE(d.matches()) << off << " px: " << d.describe();
  }
}

TEST(ScreenTolerance, AWrongDigitInTheBannerFailsWhereItIs) {
  const std::string banner = "store game_teach0 1\nstore game_day_num DAY\nstart\npress btnStart\nwait 1\n";
  auto onDay = [&](const char* day) { return screenOf(std::string(banner).replace(banner.find("DAY"), 3, day)); };
  const Picture first = onDay("0"), second = onDay("1");
  ASSERT_FALSE(first.empty());
  screens::Difference d = screens::compare(first, second);
  EXPECT_FALSE(d.matches()) << "第1日 and 第2日 must not pass for each other";
  // The worst block lies on the banner's number (the strip is centred at 640, 200).
  EXPECT_GT(d.worst_x, 500);
  EXPECT_LT(d.worst_x, 660);
  EXPECT_GT(d.worst_y, 140);
  EXPECT_LT(d.worst_y, 240);
}

TEST(ScreenTolerance, AMissingPanelFails) {
  const std::string weapons = kShelter + "press btnRoom 2\nwait 0.5\n";
  const Picture locked = screenOf(weapons), unlocked = screenOf("store game_weapon_open0 1\n" + weapons);
  ASSERT_FALSE(locked.empty());
  EXPECT_FALSE(screens::compare(locked, unlocked).matches()) << "the lock over extra weapon 0 is gone";
}

TEST(ScreenTolerance, AButtonMovedByAFewPixelsFails) {
  const Picture shelter = screenOf(kShelter);
  ASSERT_FALSE(shelter.empty());
  // The leave button, 300 x 84 at (640, 515) on the screen.
  for (int by : {3, 10}) {
    screens::Difference d = screens::compare(shelter, movedDown(shelter, 490, 473, 300, 84, by));
    EXPECT_FALSE(d.matches()) << "moved " << by << " px";
  }
}

TEST(ScreenTolerance, PicturesOfAnotherSizeNeverMatch) {
  Picture small;
  small.width = small.height = 4;
  small.rgba.assign(4 * 4 * 4, 0);
  Picture large = small;
  large.width = 8;
  large.rgba.assign(8 * 4 * 4, 0);
  EXPECT_FALSE(screens::compare(small, large).matches());
}

}  // namespace
