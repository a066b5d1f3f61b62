// Looks at an existing save file without writing to it: is it our store, a blank database we
// may set up, in use by another program, plainly something else that must be moved aside, or
// a file that cannot be read where it lies and must be left exactly as it is?
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace host {

struct SaveInspection {
  // NotAStore only when the file itself says so (not a file, not SQLite, damaged, another
  // program's tables, no Nightwall mark); Unreadable for every other failure (permissions, a
  // folder that cannot be written, input/output errors), which says nothing about the file.
  enum class Verdict { Ours, Blank, Busy, NotAStore, Unreadable };
  Verdict verdict = Verdict::NotAStore;
  std::string reason;                          // why it is busy, not a store or unreadable
  std::map<std::string, int32_t> values;       // the saved integers, when it is ours
  std::vector<std::string> unreadable_keys;    // rows whose value is not a 32-bit integer
};

// Opens the file at path read-only and judges it. Never changes the file.
SaveInspection inspectSave(const std::string& path);

}  // namespace host
