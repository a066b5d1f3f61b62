/*
 * Tracks overlapping pairs across steps with two hash sets, one for the last finished step and one
 * for the step in progress. Pairs are noted as they are found, then endStep() reports those that
 * vanished and makes the current set the previous one. It must run once per step, after the last
 * note().
 */
#include "host/physics/overlap_pairs.h"

#include <algorithm>

namespace host {

namespace {
constexpr size_t kMinCapacity = 16;
}

PairSet::PairSet() { emptyWithCapacity(kMinCapacity); }

void PairSet::emptyWithCapacity(size_t capacity) {
  keys_.assign(capacity, kEmpty);
  shift_ = 64;
  // The shift keeps the top log2(capacity) bits of the hash: 16 slots give 60, so home() yields 0
  // to 15. Capacity must be a power of two, for the probe mask too.
  for (size_t c = capacity; c > 1; c >>= 1) --shift_;
  size_ = 0;
}

void PairSet::resize(size_t capacity) {
  std::vector<uint64_t> old;
  old.swap(keys_);
  emptyWithCapacity(capacity);
  for (uint64_t k : old)
    if (k != kEmpty) insert(k);
}

bool PairSet::insert(uint64_t key) {
  // Staying at most half full guarantees an empty slot, which is what ends the probe loops. With
  // 16 slots, the ninth key doubles the table.
  if ((size_ + 1) * 2 > keys_.size()) resize(keys_.size() * 2);
  size_t mask = keys_.size() - 1;
  for (size_t i = home(key);; i = (i + 1) & mask) {
    if (keys_[i] == key) return false;
    if (keys_[i] == kEmpty) {
      keys_[i] = key;
      ++size_;
      return true;
    }
  }
}

bool PairSet::contains(uint64_t key) const {
  size_t mask = keys_.size() - 1;
  for (size_t i = home(key);; i = (i + 1) & mask) {
    if (keys_[i] == key) return true;
    if (keys_[i] == kEmpty) return false;
  }
}

void PairSet::clear() {
  size_t wanted = kMinCapacity;
  while (wanted < size_ * 4) wanted *= 2;
  // After 100 keys wanted is 512, so storage shrinks only if it exceeds 2048 slots; the wide
  // margin avoids repeated reallocation.
  if (keys_.size() > wanted * 4) {
    emptyWithCapacity(wanted);
    return;
  }
  std::fill(keys_.begin(), keys_.end(), kEmpty);
  size_ = 0;
}

uint64_t OverlapPairs::keyOf(uint32_t a, uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(a) << 32) | b;
}

OverlapPairs::Noted OverlapPairs::note(uint32_t a, uint32_t b) {
  uint64_t key = keyOf(a, b);
  if (!current_.insert(key)) return Noted::Repeated;
  return previous_.contains(key) ? Noted::Stayed : Noted::Entered;
}

void OverlapPairs::endStep(std::vector<std::pair<uint32_t, uint32_t>>& gone) {
  gone.clear();
  previous_.forEach([&](uint64_t key) {
    if (!current_.contains(key)) gone.push_back({static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)});
  });
  std::swap(previous_, current_);
  current_.clear();
}

void OverlapPairs::clear() {
  previous_.clear();
  current_.clear();
}

}  // namespace host
