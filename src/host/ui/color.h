// An 8-bit RGBA colour, as content writes it: [r, g, b, a].
#pragma once
#include <cstdint>
#include <vector>

namespace host {

struct Color {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  std::vector<int> toVector() const { return {r, g, b, a}; }
  static Color fromVector(const std::vector<int>& v);  // missing entries stay 255
};

}  // namespace host
