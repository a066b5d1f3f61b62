/*
 * Adds decimals until the text reads back as the same float, then trims trailing zeros: 1 passes
 * as 1.0 and comes out as 1.
 */
#include "host/recording/script_number.h"

#include <cstdio>
#include <cstdlib>

namespace host {

std::string scriptNumber(float value) {
  char text[64];
  for (int digits = 1; digits < 48; ++digits) {
    std::snprintf(text, sizeof text, "%.*f", digits, static_cast<double>(value));
    if (static_cast<float>(std::strtod(text, nullptr)) == value) break;
  }
  std::string s = text;
  if (s.find('.') != std::string::npos) {
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
  }
  return s == "-0" ? "0" : s;
}

}  // namespace host
