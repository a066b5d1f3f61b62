/*
 * Loads and saves PNG pictures as packed four-byte pixels, and measures how far two pictures
 * differ. The comparison softens both pictures, tests every pixel against its surroundings in the
 * other one, and counts the changed pixels block by block. The marks go into a copy of the actual
 * picture, while the tests read the softened copies, so marking cannot influence the counts. No
 * state is kept between calls, and error is written on failure alone.
 */
#include "screens/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace screens {

Picture loadPng(const std::string& path, std::string& error) {
  Picture p;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    error = path + ": " + IMG_GetError();
    return p;
  }
  // Whatever format the file had, this layout puts the bytes in memory as R, G, B, A on a
  // little-endian machine, which is the order the rest of the code indexes.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    error = path + ": " + SDL_GetError();
    return p;
  }
  p.width = rgba->w;
  p.height = rgba->h;
  p.rgba.resize(static_cast<size_t>(p.width) * p.height * 4);
  // Copied row by row because a surface's pitch may be larger than width * 4; one copy of the
  // whole block would then shear the picture.
  for (int y = 0; y < p.height; ++y)
    std::copy_n(static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, p.width * 4,
                p.rgba.begin() + static_cast<size_t>(y) * p.width * 4);
  SDL_FreeSurface(rgba);
  return p;
}

bool savePng(const Picture& picture, const std::string& path, std::string& error) {
  // The surface borrows the picture's pixels instead of copying them, so freeing it leaves them
  // alone. The const_cast is there because SDL takes a pointer to mutable pixels; saving just
  // reads them.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(picture.rgba.data()), picture.width,
                                                      picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_ABGR8888);
  if (!s) {
    error = SDL_GetError();
    return false;
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) error = path + ": " + IMG_GetError();
  SDL_FreeSurface(s);
  return ok;
}

namespace {

// Each pixel the mean of the 3 x 3 around it: a resampled edge and the edge it came from
// soften to the same shape, while a glyph or a panel stays what it is.
Picture softened(const Picture& p) {
  // Starting from a copy keeps the alpha, which the loop skips. The sums read p and not out, or
  // pixels already softened would leak into their neighbours.
  Picture out = p;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      for (int c = 0; c < 3; ++c) {
        int sum = 0, n = 0;
        for (int ny = std::max(0, y - 1); ny <= std::min(p.height - 1, y + 1); ++ny)
          for (int nx = std::max(0, x - 1); nx <= std::min(p.width - 1, x + 1); ++nx) sum += p.at(nx, ny)[c], ++n;
        // Adding n / 2 rounds to nearest: a sum of 14 over 9 pixels gives 2, where plain division
        // gives 1. At the border the window is cut, so a corner averages 4 pixels.
        out.at(x, y)[c] = static_cast<uint8_t>((sum + n / 2) / n);
      }
  return out;
}

// Whether pixel (x, y) of `seen` lies outside what `other` spans around (x, y), by more than
// the tolerance in some channel.
bool outsideNeighbours(const Picture& seen, const Picture& other, int x, int y) {
  const uint8_t* v = seen.at(x, y);
  for (int c = 0; c < 3; ++c) {
    // Starts inverted so that the first neighbour sets both ends. If the neighbours span 100 to
    // 120, values from 68 to 152 pass at a tolerance of 32.
    int low = 255, high = 0;
    for (int ny = std::max(0, y - 1); ny <= std::min(other.height - 1, y + 1); ++ny)
      for (int nx = std::max(0, x - 1); nx <= std::min(other.width - 1, x + 1); ++nx) {
        low = std::min(low, int(other.at(nx, ny)[c]));
        high = std::max(high, int(other.at(nx, ny)[c]));
      }
    if (v[c] < low - kPixelTolerance || v[c] > high + kPixelTolerance) return true;
  }
  return false;
}

constexpr uint8_t kFrame[4] = {255, 220, 0, 255};

void frameBlock(Picture& p, int x0, int y0) {
  // The far edges are inclusive and cut to the picture: with a height of 40, the block at y0 = 32
  // ends at row 39, not 47.
  const int x1 = std::min(x0 + kBlockSize, p.width) - 1, y1 = std::min(y0 + kBlockSize, p.height) - 1;
  for (int x = x0; x <= x1; ++x)
    for (int y : {y0, y1}) std::copy_n(kFrame, 4, p.at(x, y));
  for (int y = y0; y <= y1; ++y)
    for (int x : {x0, x1}) std::copy_n(kFrame, 4, p.at(x, y));
}

}  // namespace

Difference compare(const Picture& reference, const Picture& actual) {
  Difference d;
  if (reference.width != actual.width || reference.height != actual.height) {
    // The counts stay at zero on this path, so this flag alone makes matches() false.
    d.sizes_differ = true;
    d.diff = actual;
    return d;
  }
  d.diff = actual;
  const Picture was = softened(reference), now = softened(actual);
  std::vector<std::pair<int, int>> failing;
  for (int by = 0; by < actual.height; by += kBlockSize) {
    for (int bx = 0; bx < actual.width; bx += kBlockSize) {
      int changed = 0;
      for (int y = by; y < std::min(by + kBlockSize, actual.height); ++y) {
        for (int x = bx; x < std::min(bx + kBlockSize, actual.width); ++x) {
          uint8_t* out = d.diff.at(x, y);
          if (outsideNeighbours(now, was, x, y) || outsideNeighbours(was, now, x, y)) {
            ++changed;
            out[0] = 255, out[1] = 40, out[2] = 40;
          } else {
            // Dividing the sum of three channels by 9 gives their mean at a third of its
            // brightness, so white becomes 85 and the red marks stand out.
            out[0] = out[1] = out[2] = static_cast<uint8_t>((out[0] + out[1] + out[2]) / 9);
          }
          out[3] = 255;
        }
      }
      d.pixels_changed += changed;
      // The strict comparison keeps the first of equally bad blocks, in reading order.
      if (changed > d.worst_block) d.worst_block = changed, d.worst_x = bx, d.worst_y = by;
      if (changed > kBlockTolerance) {
        ++d.blocks_over;
        failing.push_back({bx, by});
      }
    }
  }
  // Frames are drawn over the marked pixels, so they must come after the loop that greys a block,
  // which would otherwise paint over them.
  for (auto [bx, by] : failing) frameBlock(d.diff, bx, by);
  return d;
}

std::string Difference::describe() const {
  std::ostringstream s;
  if (sizes_differ) return "the pictures differ in size";
  s << pixels_changed << " pixels changed; " << blocks_over << " blocks of " << kBlockSize << "x" << kBlockSize
    << " have more than " << kBlockTolerance << " (the worst " << worst_block << ", at " << worst_x << "," << worst_y
    << ")";
  return s.str();
}

}  // namespace screens
