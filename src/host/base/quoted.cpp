#include "host/base/quoted.h"

#include <cstdio>

namespace host {

namespace {

constexpr size_t kMostShown = 40;

bool continuesCharacter(unsigned char c) { return (c & 0xC0) == 0x80; }

// How the byte at i shows, with the rest of its UTF-8 character; advances i past it.
std::string shownCharacter(const std::string& word, size_t& i) {
  unsigned char c = static_cast<unsigned char>(word[i++]);
  if (c < 0x20 || c == 0x7F || c == '"' || c == '\\') {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
    return escaped;
  }
  std::string out(1, static_cast<char>(c));
  while (i < word.size() && continuesCharacter(static_cast<unsigned char>(word[i]))) out += word[i++];
  return out;
}

}  // namespace

std::string quoted(const std::string& word) {
  std::string shown;
  size_t i = 0;
  while (i < word.size()) {
    size_t next = i;
    std::string piece = shownCharacter(word, next);
    if (shown.size() + piece.size() > kMostShown) break;
    shown += piece;
    i = next;
  }
  return "\"" + shown + (i < word.size() ? "\"..." : "\"");
}

}  // namespace host
