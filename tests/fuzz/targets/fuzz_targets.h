// The fuzz targets: each takes any bytes, must not crash, and checks its own contract (a
// broken contract aborts as a crash would). libFuzzer drives them (./fuzz); the replay test
// runs every kept input through them in the normal build.
#pragma once
#include <cstddef>
#include <cstdint>

// A scenario script.
int fuzzScript(const uint8_t* data, size_t size);
// An object template and a scene file, built with the game's components.
int fuzzContent(const uint8_t* data, size_t size);
// A skeleton file.
int fuzzSkeleton(const uint8_t* data, size_t size);
// A save: a store file of raw bytes, one built from rows of any type and key, or a run of
// writes read back (the first byte chooses; see save_target.cpp).
int fuzzSave(const uint8_t* data, size_t size);

struct NamedFuzzTarget {
  const char* name;  // the folder of its inputs under tests/fuzz/corpus and tests/fuzz/crashes
  int (*run)(const uint8_t* data, size_t size);
};

inline constexpr NamedFuzzTarget kFuzzTargets[] = {
    {"script", fuzzScript},
    {"content", fuzzContent},
    {"skeleton", fuzzSkeleton},
    {"save", fuzzSave},
};
