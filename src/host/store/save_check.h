// Looks at an existing save file without writing to it: is it our store, a blank database we
// may set up, in use by another program, or something that must be moved aside?
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace host {

struct SaveInspection {
  enum class Verdict { Ours, Blank, Busy, NotAStore };
  Verdict verdict = Verdict::NotAStore;
  std::string reason;                          // why it is busy or not a store
  std::map<std::string, int32_t> values;       // the saved integers, when it is ours
  std::vector<std::string> unreadable_keys;    // rows whose value is not a 32-bit integer
};

// Opens the file at path read-only and judges it. Never changes the file.
SaveInspection inspectSave(const std::string& path);

}  // namespace host
