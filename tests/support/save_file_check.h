// Looks at a save file as a test must after it has killed or fuzzed the game: is the file
// intact (SQLite's full integrity check, and the layout and mark of a Nightwall store), and
// which values does it hold. Reads only; never changes the file.
#pragma once
#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>

#include "host/store/save_check.h"

namespace test_support {

struct SaveFileCheck {
  bool intact = false;
  std::string problem;  // why it is not intact
  std::map<std::string, int32_t> values;
};

inline SaveFileCheck checkSaveFile(const std::string& path) {
  SaveFileCheck out;
  sqlite3* db = nullptr;
  std::string answer;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
      answer = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    else
      answer = sqlite3_errmsg(db);
    sqlite3_finalize(st);
  } else {
    answer = "cannot be opened";
  }
  sqlite3_close(db);
  if (answer != "ok") {
    out.problem = "integrity check: " + answer;
    return out;
  }
  host::SaveInspection seen = host::inspectSave(path);
  if (seen.verdict != host::SaveInspection::Verdict::Ours) {
    out.problem = "not a Nightwall store: " + seen.reason;
    return out;
  }
  out.intact = true;
  out.values = std::move(seen.values);
  return out;
}

}  // namespace test_support
