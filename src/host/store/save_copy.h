// Reads a save that cannot be opened where it lies (a folder the player may not write, a lock
// file SQLite cannot make) from a private copy, so the file itself is never touched.
#pragma once
#include <string>

#include "host/store/save_check.h"

namespace host {

// Copies the file at path with its -wal and -journal files into a fresh temporary folder,
// judges the copy as inspectSave does, and removes the copy. Unreadable, with the reason, when
// no copy can be made.
SaveInspection inspectCopyOf(const std::string& path);

}  // namespace host
