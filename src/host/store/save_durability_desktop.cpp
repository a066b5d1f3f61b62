#include <sqlite3.h>

#include "host/store/save_durability.h"
#include "host/store/sqlite_connection.h"
#include "host/store/wal_checkpointer.h"

namespace host {

namespace {

// The write-ahead log, copied back into the database on a thread of its own.
class CheckpointedLog : public SaveDurability {
 public:
  CheckpointedLog(SqliteConnection& writer, const std::string& path) : checkpointer_(writer, path) {}

 private:
  WalCheckpointer checkpointer_;
};

}  // namespace

bool chooseSaveJournal(SqliteConnection& db) {
  // WAL with NORMAL sync: a commit survives a killed process; a power cut may lose only the
  // last moments, never the file.
  return db.exec("PRAGMA journal_mode = WAL") == SQLITE_OK && db.exec("PRAGMA synchronous = NORMAL") == SQLITE_OK;
}

std::unique_ptr<SaveDurability> keepSaveDurable(SqliteConnection& writer, const std::string& path) {
  return std::make_unique<CheckpointedLog>(writer, path);
}

}  // namespace host
