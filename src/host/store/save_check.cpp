/*
 * Judges a save by putting a fixed series of questions to a read-only connection and stopping at
 * the first answer that settles the verdict. inspectSave goes from the general to the specific:
 * file type, integrity, tables, mark, columns and at last the values. Its questions to SQLite run
 * through query(), and a failing result code goes to readFailure, which decides whether the file
 * or its surroundings are to blame.
 */
#include "host/store/save_check.h"

#include <filesystem>
#include <limits>
#include <sqlite3.h>
#include <system_error>
#include <utility>

#include "host/store/save_schema.h"
#include "host/store/sqlite_connection.h"

namespace host {

namespace {

// Connections report extended result codes, so the low byte must be masked out to get the primary
// one: SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
bool isBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

SaveInspection verdict(SaveInspection::Verdict v, std::string reason = {}) {
  SaveInspection out;
  out.verdict = v;
  out.reason = std::move(reason);
  return out;
}

// A failed open or read. Only SQLite's own judgement of the bytes (not a database, damaged)
// condemns the file; busy means another program holds it; anything else (no permission, a
// folder that cannot be written, an input/output error) is about where it lies, not the save.
SaveInspection readFailure(int rc, const SqliteConnection& db) {
  using V = SaveInspection::Verdict;
  if (isBusy(rc)) return verdict(V::Busy, db.error());
  if ((rc & 0xff) == SQLITE_NOTADB) return verdict(V::NotAStore, "not a SQLite database");
  if ((rc & 0xff) == SQLITE_CORRUPT) return verdict(V::NotAStore, "is damaged: " + db.error());
  return verdict(V::Unreadable, db.error());
}

// Runs a query whose rows are handed to on_row; returns the final result code.
template <class OnRow>
int query(const SqliteConnection& db, const char* sql, OnRow&& on_row) {
  SqliteStatement st(db, sql);
  if (!st.ok()) return st.prepareResult();
  int rc;
  while ((rc = st.step()) == SQLITE_ROW) on_row(st);
  // SQLITE_DONE is the normal end of the rows; as SQLITE_OK it gives callers one success code for
  // preparing and stepping alike.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

struct Column {
  std::string name, type;
  bool not_null, primary_key;
  bool operator==(const Column& o) const {
    return name == o.name && type == o.type && not_null == o.not_null && primary_key == o.primary_key;
  }
};

bool inInt32(int64_t v) {
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

}  // namespace

SaveInspection inspectSave(const std::string& path) {
  using V = SaveInspection::Verdict;
  std::error_code ec;
  std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (ec) return verdict(V::Unreadable, ec.message());
  if (!std::filesystem::is_regular_file(status)) return verdict(V::NotAStore, "cannot be opened: it is not a file");

  SqliteConnection db;
  int rc = db.open(path, SqliteConnection::Mode::ReadOnly);
  if (rc != SQLITE_OK) return readFailure(rc, db);
  sqlite3_busy_timeout(db.handle(), kSaveBusyTimeoutMs);

  std::vector<std::string> check;
  // A sound database answers with the single row "ok"; a damaged one describes its problems, and
  // only the first goes into the reason.
  rc = query(db, "PRAGMA quick_check", [&](SqliteStatement& st) { check.push_back(st.text(0)); });
  if (rc != SQLITE_OK) return readFailure(rc, db);
  if (check.size() != 1 || check[0] != "ok")
    return verdict(V::NotAStore, "fails its integrity check: " + (check.empty() ? std::string("no answer") : check[0]));

  std::vector<std::string> objects;
  // The save table is WITHOUT ROWID, so its primary key adds no sqlite_autoindex entry here and a
  // good save lists exactly one object.
  rc = query(db, "SELECT type || ' ' || name FROM sqlite_schema ORDER BY name",
             [&](SqliteStatement& st) { objects.push_back(st.text(0)); });
  if (rc != SQLITE_OK) return readFailure(rc, db);
  // This must come before the mark is checked: a database with nothing in it may not carry the
  // mark yet.
  if (objects.empty()) return verdict(V::Blank);
  if (objects.size() != 1 || objects[0] != "table kv") {
    std::string list;
    for (const std::string& o : objects) list += (list.empty() ? "" : ", ") + o;
    return verdict(V::NotAStore, "holds tables of another program (" + list + ")");
  }

  int64_t application_id = 0;
  rc = query(db, "PRAGMA application_id", [&](SqliteStatement& st) { application_id = st.integer(0); });
  if (rc != SQLITE_OK) return readFailure(rc, db);
  if (application_id != kSaveApplicationId) return verdict(V::NotAStore, "its header lacks the Nightwall mark");

  std::vector<Column> columns;
  rc = query(db, "PRAGMA table_info(kv)", [&](SqliteStatement& st) {
    // table_info numbers its columns from 0: 1 is the name, 2 the type, 3 the not-null flag and 5
    // the place in the primary key, which is 0 for a column outside it.
    columns.push_back({st.text(1), st.text(2), st.integer(3) != 0, st.integer(5) != 0});
  });
  if (rc != SQLITE_OK) return readFailure(rc, db);
  const std::vector<Column> expected = {{"key", "TEXT", true, true}, {"value", "INTEGER", true, false}};
  if (columns != expected) return verdict(V::NotAStore, "its kv table has the wrong columns");

  SaveInspection out = verdict(V::Ours);
  rc = query(db, "SELECT key, value FROM kv ORDER BY key", [&](SqliteStatement& st) {
    // SQLite lets an INTEGER column hold text or 64-bit numbers. A value of 2147483648 therefore
    // lands in unreadable_keys, while the other rows are kept and the verdict stays Ours.
    if (st.isInteger(1) && inInt32(st.integer(1)))
      out.values[st.text(0)] = static_cast<int32_t>(st.integer(1));
    else
      out.unreadable_keys.push_back(st.text(0));
  });
  if (rc != SQLITE_OK) return readFailure(rc, db);
  return out;
}

}  // namespace host
