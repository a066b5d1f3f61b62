// Reads structured values off the front of a fuzz input, giving zeros and empty texts once
// the bytes run out, so every input decodes to something.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

class FuzzInput {
 public:
  FuzzInput(const uint8_t* data, size_t size) : data_(data), size_(size) {}

  bool empty() const { return at_ >= size_; }
  uint8_t byte() { return empty() ? 0 : data_[at_++]; }
  int64_t int64() {
    uint64_t v = 0;
    for (int i = 0; i < 8; ++i) v = v << 8 | byte();
    return static_cast<int64_t>(v);
  }
  // A text of the length the next byte gives (up to 255 bytes).
  std::string text() {
    size_t n = byte();
    std::string out;
    while (n-- > 0 && !empty()) out.push_back(static_cast<char>(byte()));
    return out;
  }
  // Everything not read yet.
  std::string rest() {
    std::string out(reinterpret_cast<const char*>(data_ + at_), size_ - std::min(at_, size_));
    at_ = size_;
    return out;
  }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};
