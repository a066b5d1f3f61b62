/*
 * Copies a bounded part of a word into double quotes, escaping the bytes that would upset a
 * message.
 */
#include "host/scenario/quoted.h"

#include <cstdio>

namespace host {

namespace {

constexpr size_t kMostShown = 40;

bool continuesCharacter(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string quoted(const std::string& word) {
  size_t shown = word.size();
  if (shown > kMostShown) {
    // word[shown] is the first byte left out. If it continues a character begun at byte 39, the
    // cut moves back to 39 and drops that character whole.
    shown = kMostShown;
    while (shown > 0 && continuesCharacter(static_cast<unsigned char>(word[shown]))) --shown;
  }
  std::string out = "\"";
  for (size_t i = 0; i < shown; ++i) {
    unsigned char c = static_cast<unsigned char>(word[i]);
    if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      out += escaped;
    } else {
      out += static_cast<char>(c);
    }
  }
  out += shown < word.size() ? "\"..." : "\"";
  return out;
}

}  // namespace host
