// The overlapping pairs of trigger areas from one step to the next: a pair found for the first
// time has entered, a pair found again stays, a pair of the last step not found again has left.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace host {

// A set of pairs of slot numbers with open addressing: constant time per pair, flat memory.
class PairSet {
 public:
  PairSet();
  bool insert(uint64_t key);  // false when the key was already there
  bool contains(uint64_t key) const;
  size_t size() const { return size_; }
  // Empties the set; storage that has grown far beyond the last use is given back.
  void clear();
  template <class Fn>
  void forEach(Fn&& fn) const {
    for (uint64_t k : keys_)
      if (k != kEmpty) fn(k);
  }

 private:
  static constexpr uint64_t kEmpty = 0;  // no pair has this key: its two slots differ
  void emptyWithCapacity(size_t capacity);
  void resize(size_t capacity);  // keeps the keys
  size_t home(uint64_t key) const { return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_); }

  std::vector<uint64_t> keys_;
  size_t size_ = 0;
  int shift_ = 0;
};

class OverlapPairs {
 public:
  enum class Noted { Entered, Stayed, Repeated };
  // Notes that the areas in slots a and b (a != b) overlap in this step.
  Noted note(uint32_t a, uint32_t b);
  // Ends the step: fills `gone` with the pairs of the previous step that were not noted again.
  void endStep(std::vector<std::pair<uint32_t, uint32_t>>& gone);
  // Takes the pairs of the last step with a member for which is_gone is true out of the set
  // (so the next step does not end them again) and fills `gone` with them.
  template <class IsGone>
  void dropPairsWith(IsGone is_gone, std::vector<std::pair<uint32_t, uint32_t>>& gone) {
    gone.clear();
    std::vector<uint64_t> kept;
    previous_.forEach([&](uint64_t key) {
      uint32_t a = static_cast<uint32_t>(key >> 32), b = static_cast<uint32_t>(key);
      if (is_gone(a) || is_gone(b))
        gone.push_back({a, b});
      else
        kept.push_back(key);
    });
    if (gone.empty()) return;
    previous_.clear();
    for (uint64_t key : kept) previous_.insert(key);
  }
  void clear();

 private:
  static uint64_t keyOf(uint32_t a, uint32_t b);
  PairSet previous_;
  PairSet current_;
};

}  // namespace host
