// Copies the save's write-ahead log back into the database file on a thread of its own, so
// that a save on the main thread never waits for the disk flushes a checkpoint needs.
#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "host/store/sqlite_connection.h"

namespace host {

class WalCheckpointer {
 public:
  // Checkpoint once the log holds this many pages (4 KiB each; every save writes one).
  static constexpr int kPagesPerCheckpoint = 256;

  // Takes over checkpointing for the open connection `writer` to the file at path. When no
  // second connection can be opened, the writer keeps checkpointing by itself.
  WalCheckpointer(SqliteConnection& writer, const std::string& path);
  // Lets a checkpoint under way finish, then stops; the writer must still be open.
  ~WalCheckpointer();
  WalCheckpointer(const WalCheckpointer&) = delete;
  WalCheckpointer& operator=(const WalCheckpointer&) = delete;

 private:
  static int afterCommit(void* self, sqlite3* db, const char* schema, int pages_in_log);
  void run();

  SqliteConnection& writer_;
  SqliteConnection own_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool wanted_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace host
