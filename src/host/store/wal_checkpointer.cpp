/*
 * Moves checkpoints off the thread that commits. The writer's commit hook only raises a flag under
 * the mutex and wakes the worker, which runs the checkpoint on a second connection of its own.
 */
#include "host/store/wal_checkpointer.h"

#include <sqlite3.h>

namespace host {

WalCheckpointer::WalCheckpointer(SqliteConnection& writer, const std::string& path) : writer_(writer) {
  // A connection learns that the file is in WAL mode on its first read.
  if (own_.open(path, SqliteConnection::Mode::ReadWrite) != SQLITE_OK ||
      own_.exec("SELECT count(*) FROM sqlite_schema") != SQLITE_OK)
    return;
  // This has to precede the hook: SQLite's automatic checkpoint is itself a commit hook, so
  // setting it afterwards would remove ours.
  sqlite3_wal_autocheckpoint(writer_.handle(), 0);
  sqlite3_wal_hook(writer_.handle(), &WalCheckpointer::afterCommit, this);
  thread_ = std::thread([this] { run(); });
}

WalCheckpointer::~WalCheckpointer() {
  if (!thread_.joinable()) return;
  // The hook goes first, so that no later commit can call into an object being destroyed.
  sqlite3_wal_hook(writer_.handle(), nullptr, nullptr);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

int WalCheckpointer::afterCommit(void* self, sqlite3*, const char*, int pages_in_log) {
  auto* me = static_cast<WalCheckpointer*>(self);
  // Requests made while one is pending merge into the same flag. If a checkpoint leaves the log at
  // 256 pages or more, the next commit simply asks again.
  if (pages_in_log >= kPagesPerCheckpoint) {
    {
      std::lock_guard<std::mutex> lock(me->mutex_);
      me->wanted_ = true;
    }
    me->wake_.notify_one();
  }
  return SQLITE_OK;
}

void WalCheckpointer::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return wanted_ || stopping_; });
    if (stopping_) return;
    // Cleared before unlocking, so a request that arrives during the checkpoint survives and
    // causes another round.
    wanted_ = false;
    lock.unlock();
    // Passive: copies what it can without ever holding up the writer.
    sqlite3_wal_checkpoint_v2(own_.handle(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
  }
}

}  // namespace host
