// How the save's commits reach lasting storage on this platform: on a desktop the file system
// keeps them (see save_durability_desktop.cpp); in a browser the file lives in the page's
// memory and every commit is copied into its persistent storage (src/host/web/).
#pragma once
#include <memory>
#include <string>

namespace host {

class SqliteConnection;

class SaveDurability {
 public:
  virtual ~SaveDurability() = default;
  // A change has just been committed to the save file.
  virtual void committed() {}
};

// Sets the journal of the connection that writes the save, before anything is written.
// False when SQLite refuses; the connection's error says why.
bool chooseSaveJournal(SqliteConnection& writer);
// Starts keeping the commits of writer (open on the save file at path, journal chosen) lasting;
// the result must be destroyed while the writer is still open.
std::unique_ptr<SaveDurability> keepSaveDurable(SqliteConnection& writer, const std::string& path);

}  // namespace host
