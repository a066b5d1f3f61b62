// Screenshots as the reference-screen test sees them: PNGs read and written through SDL_image,
// and the comparison that tells a changed screen (a missing panel, a wrong text, a moved
// button) from a renderer that merely antialiases an edge a little differently.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace screens {

// 8-bit RGBA pixels, row by row from the top left.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
  bool empty() const { return width == 0 || height == 0; }
  const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
  uint8_t* at(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// An empty picture when the file cannot be read; error says why.
Picture loadPng(const std::string& path, std::string& error);
bool savePng(const Picture& picture, const std::string& path, std::string& error);

// A pixel has changed when, in some colour channel, it lies outside the range that the other
// picture's pixels around the same place (3 x 3) span, by more than kPixelTolerance; tested
// both ways, so what appears and what vanishes both count. An edge drawn up to a pixel off,
// or antialiased differently, stays inside that range; a glyph, a panel or a button that
// changed does not. The screen then fails in square blocks: a block with more than
// kBlockTolerance changed pixels is a change a player would see, while stray pixels are not.
constexpr int kPixelTolerance = 32;
constexpr int kBlockSize = 16;
constexpr int kBlockTolerance = 12;

struct Difference {
  bool sizes_differ = false;
  int worst_block = 0;     // the most changed pixels in one block
  int worst_x = 0, worst_y = 0;  // its top left corner, in pixels
  int blocks_over = 0;     // blocks scoring above the tolerance
  long pixels_changed = 0;
  Picture diff;            // the new picture greyed, changed pixels red, failing blocks framed in yellow

  bool matches() const { return !sizes_differ && blocks_over == 0; }
  std::string describe() const;
};

Difference compare(const Picture& reference, const Picture& actual);

}  // namespace screens
