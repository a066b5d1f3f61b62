// Moves an unusable save file out of the way, untouched, together with its SQLite side files,
// so that a fresh save can start without overwriting anything.
#pragma once
#include <string>

namespace host {

struct QuarantineResult {
  bool moved = false;    // the main file was renamed
  bool complete = false; // it and every side file were renamed
  std::string new_path;  // where the main file went
  std::string error;     // what failed, when not complete
};

// Renames path to path.corrupt-YYYYMMDD-HHMMSS (local time; "-2", "-3", ... added when that
// name is taken) and its -wal, -shm and -journal files to the same name plus their suffix.
QuarantineResult moveSaveAside(const std::string& path);

}  // namespace host
