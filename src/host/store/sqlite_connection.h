// Thin owners of a SQLite connection and its prepared statements, used by the save store.
// Every value reaches SQL as a bound parameter; SQL text is fixed at compile time.
#pragma once
#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace host {

class SqliteConnection {
 public:
  enum class Mode { ReadOnly, ReadWrite, ReadWriteCreate };
  SqliteConnection() = default;
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  // Opens the database file at path; returns the SQLite result code (0 is success). On failure
  // the connection stays closed and error() says why.
  int open(const std::string& path, Mode mode);
  // Closes the connection (finalises nothing: statements must be gone first). Safe when closed.
  void close();
  bool isOpen() const { return db_ != nullptr; }
  // Runs fixed SQL text with no parameters and no result rows wanted; returns the result code.
  int exec(const char* sql);
  // The message of the last failure on this connection.
  std::string error() const;
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
  std::string open_error_;
};

class SqliteStatement {
 public:
  // Prepares fixed SQL text on an open connection; ok() tells whether it compiled.
  SqliteStatement(const SqliteConnection& connection, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool ok() const { return stmt_ != nullptr; }
  int prepareResult() const { return prepare_result_; }
  // Binds parameter index (1-based) for the next run.
  void bind(int index, const std::string& text);
  void bind(int index, int64_t value);
  // Steps once: SQLITE_ROW, SQLITE_DONE or an error code.
  int step();
  // Rewinds for another run and clears the bindings.
  void reset();

  // Columns of the current row (0-based).
  std::string text(int column) const;
  int64_t integer(int column) const;
  bool isInteger(int column) const;

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int prepare_result_ = 0;
};

}  // namespace host
