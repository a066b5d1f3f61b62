/*
 * Wraps SQLite's C handles so that each is released once by its owner, and copies text and
 * messages out before SQLite can reuse their memory. A statement borrows the connection it was
 * prepared on and must be destroyed before that connection closes.
 */
#include "host/store/sqlite_connection.h"

#include <cstddef>
#include <sqlite3.h>

namespace host {

SqliteConnection::~SqliteConnection() { close(); }

int SqliteConnection::open(const std::string& path, Mode mode) {
  close();
  // NOMUTEX leaves out SQLite's own locking, so two threads must not use one connection at the
  // same time.
  int flags = SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
  switch (mode) {
    case Mode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    case Mode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case Mode::ReadWriteCreate: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
  }
  int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails. Its message has to be copied
    // before close() frees it, and error() then answers from the copy.
    open_error_ = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
    close();
  }
  return rc;
}

void SqliteConnection::close() {
  if (!db_) return;
  sqlite3_close(db_);
  db_ = nullptr;
}

int SqliteConnection::exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); }

std::string SqliteConnection::error() const { return db_ ? sqlite3_errmsg(db_) : open_error_; }

SqliteStatement::SqliteStatement(const SqliteConnection& connection, const char* sql) {
  prepare_result_ = sqlite3_prepare_v3(connection.handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
  if (prepare_result_ != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    stmt_ = nullptr;
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

void SqliteStatement::bind(int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's string may go before the
  // statement is stepped.
  sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void SqliteStatement::bind(int index, int64_t value) { sqlite3_bind_int64(stmt_, index, value); }

int SqliteStatement::step() { return sqlite3_step(stmt_); }

void SqliteStatement::reset() {
  // Resetting alone would keep the old parameter values, hence the second call; a parameter not
  // bound again then reads as NULL.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::string SqliteStatement::text(int column) const {
  // The text is fetched before its length, since fetching may convert the value and change the
  // byte count. NULL becomes an empty string.
  const unsigned char* p = sqlite3_column_text(stmt_, column);
  int n = sqlite3_column_bytes(stmt_, column);
  return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}

// SQLite converts other types without complaint, for example the text "abc" to 0, so ask isInteger
// first when the type matters.
int64_t SqliteStatement::integer(int column) const { return sqlite3_column_int64(stmt_, column); }

bool SqliteStatement::isInteger(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_INTEGER; }

}  // namespace host
