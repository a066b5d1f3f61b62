/*
 * Holds the saved integers in memory and writes each change through to an SQLite file. open()
 * inspects an existing file before touching it and then takes its values, starts afresh, or leaves
 * it alone and goes on from memory. The prepared upsert marks a store that persists: set() goes to
 * disk only when it exists, while get() and all() read just the map. Problems in open() come back
 * as text, joined into one message, and the store stays usable in memory after them.
 */
#include "host/store/key_value_store.h"

#include <filesystem>
#include <iostream>
#include <sqlite3.h>
#include <system_error>
#include <utility>
#include <vector>

#include "host/base/log.h"
#include "host/base/quoted.h"
#include "host/engine.h"
#include "host/store/save_check.h"
#include "host/store/save_copy.h"
#include "host/store/save_durability.h"
#include "host/store/save_quarantine.h"
#include "host/store/save_schema.h"
#include "host/store/sqlite_connection.h"

namespace host {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNotPersisting = "saves will not persist this session";
// Inserts or overwrites in one statement, so set() need not know whether the key is stored.
// excluded is the row the insert would have added.
constexpr const char* kUpsert =
    "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";

std::string joined(const std::vector<std::string>& notes) {
  std::string out;
  for (const std::string& n : notes) out += (out.empty() ? "" : "; ") + n;
  return out;
}

// Keys come from the file, which anyone may have edited: each is shown by a short visible
// prefix, and a long list by its first few.
std::string quotedList(const std::vector<std::string>& keys) {
  constexpr size_t kMostListed = 10;
  std::string out;
  for (size_t i = 0; i < keys.size() && i < kMostListed; ++i) out += (out.empty() ? "" : ", ") + quoted(keys[i]);
  // With 12 keys, ten are listed and " and 2 more" follows.
  if (keys.size() > kMostListed) out += " and " + std::to_string(keys.size() - kMostListed) + " more";
  return out;
}

void noteUnreadableKeys(const std::string& path, const SaveInspection& seen, std::vector<std::string>& notes) {
  if (seen.unreadable_keys.empty()) return;
  notes.push_back("the save " + path + " has values that are not 32-bit integers, ignored and kept as they are: " +
                  quotedList(seen.unreadable_keys));
}

// What a copy of a save that cannot be read in place, or is held by another program, gave.
// The file is never moved, renamed or written in these cases: nothing says it is not a good
// save.
std::string describeCopy(const SaveInspection& copy) {
  switch (copy.verdict) {
    case SaveInspection::Verdict::Ours: return "its progress was read from a copy";
    case SaveInspection::Verdict::Blank: return "a copy of it holds no progress";
    case SaveInspection::Verdict::Unreadable: return "nothing could be read from it (" + copy.reason + ")";
    default: return "a copy of it is not a valid Nightwall save (" + copy.reason + ")";
  }
}

}  // namespace

// The map answers reads whether or not a file is open. The other members serve writing only, and
// fail() drops them together.
struct KeyValueStore::Impl {
  std::map<std::string, int32_t> values;
  // Declared in the order they are set up; they are taken down in reverse.
  SqliteConnection db;
  std::unique_ptr<SaveDurability> durability;
  std::unique_ptr<SqliteStatement> upsert;

  // Opens the file for writing, sets it up when blank and prepares the write. Empty on success.
  std::string openForWriting(const std::string& path, bool set_up) {
    if (db.open(path, SqliteConnection::Mode::ReadWriteCreate) != SQLITE_OK) return db.error();
    // SQLite may open a write-protected file for reading and still report success, so a good open
    // does not prove that it can be written.
    if (sqlite3_db_readonly(db.handle(), "main") == 1) {
      db.close();
      return "the file is read-only";
    }
    // Set before the statements below, so that a short lock held by another connection is waited
    // out instead of failing at once.
    sqlite3_busy_timeout(db.handle(), kSaveBusyTimeoutMs);
    if (!chooseSaveJournal(db)) return fail();
    // One transaction makes the table and the file's mark appear together or not at all. IMMEDIATE
    // takes the write lock at the start rather than at the first write.
    if (set_up && (db.exec("BEGIN IMMEDIATE") != SQLITE_OK || db.exec(kCreateSaveTable) != SQLITE_OK ||
                   db.exec(kMarkSaveFile) != SQLITE_OK || db.exec("COMMIT") != SQLITE_OK))
      return fail();
    // Prepared after the set-up, because SQLite cannot prepare a statement for a table that does
    // not exist yet.
    upsert = std::make_unique<SqliteStatement>(db, kUpsert);
    if (!upsert->ok()) return fail();
    durability = keepSaveDurable(db, path);
    return {};
  }

  std::string fail() {
    // The message is read before closing, which would lose it. The statement is dropped before the
    // connection it was prepared on.
    std::string why = db.error();
    upsert.reset();
    durability.reset();
    db.close();
    return why.empty() ? "unknown error" : why;
  }
};

KeyValueStore::KeyValueStore() : impl_(std::make_unique<Impl>()) {}
// Defined here because the unique_ptr can only delete Impl where its type is complete.
KeyValueStore::~KeyValueStore() = default;

std::string KeyValueStore::open(const std::string& save_dir) {
  // A fresh Impl drops the values and connection of an earlier open(). path_ stays empty until the
  // file is open for writing.
  impl_ = std::make_unique<Impl>();
  path_.clear();
  if (save_dir.empty()) return {};

  std::error_code ec;
  fs::create_directories(save_dir, ec);
  if (ec) return "could not create the save directory " + save_dir + " (" + ec.message() + "); " + kNotPersisting;
  const std::string path = (fs::path(save_dir) / kSaveFileName).string();

  std::vector<std::string> notes;
  // Stays true for a missing, blank or moved-aside file; only a valid save skips the set-up.
  bool set_up = true;
  if (fs::exists(path, ec)) {
    SaveInspection seen = inspectSave(path);
    switch (seen.verdict) {
      case SaveInspection::Verdict::Busy:
      case SaveInspection::Verdict::Unreadable: {
        SaveInspection copy = inspectCopyOf(path);
        if (copy.verdict == SaveInspection::Verdict::Ours) impl_->values = std::move(copy.values);
        const char* what = seen.verdict == SaveInspection::Verdict::Busy ? " is in use by another program ("
                                                                          : " cannot be opened where it is (";
        notes.push_back("the save " + path + what + seen.reason + "); " + describeCopy(copy) +
                        " and the file is left as it is");
        noteUnreadableKeys(path, copy, notes);
        notes.push_back(kNotPersisting);
        // Returning before openForWriting is what leaves the file untouched: without an upsert,
        // set() changes only the map.
        return joined(notes);
      }
      case SaveInspection::Verdict::NotAStore: {
        QuarantineResult moved = moveSaveAside(path);
        std::string what = "the save " + path + " is not a valid Nightwall save (" + seen.reason + ")";
        // A fresh save is started only after a complete move. Otherwise writing could mix with
        // what is still at the old path, so the session stays in memory.
        if (!moved.complete) {
          notes.push_back(what + (moved.moved ? "; moved it to " + moved.new_path + " but " : "; ") + moved.error);
          notes.push_back(kNotPersisting);
          return joined(notes);
        }
        notes.push_back(what + "; moved it aside to " + moved.new_path + " and started a fresh save");
        break;
      }
      case SaveInspection::Verdict::Ours:
        impl_->values = std::move(seen.values);
        noteUnreadableKeys(path, seen, notes);
        set_up = false;
        break;
      case SaveInspection::Verdict::Blank: break;
    }
  }

  std::string why = impl_->openForWriting(path, set_up);
  // Values already read from the save are kept, so the player's progress is still there for this
  // session.
  if (!why.empty()) {
    notes.push_back("could not open the save " + path + " for writing (" + why + "); " + kNotPersisting);
    return joined(notes);
  }
  path_ = path;
  return joined(notes);
}

int32_t KeyValueStore::get(const std::string& key, int32_t default_value) const {
  auto it = impl_->values.find(key);
  return it == impl_->values.end() ? default_value : it->second;
}

void KeyValueStore::set(const std::string& key, int32_t value) {
  // Memory comes first, so get() returns the new value even when the write below fails.
  impl_->values[key] = value;
  SqliteStatement* upsert = impl_->upsert.get();
  if (!upsert) return;
  upsert->bind(1, key);
  upsert->bind(2, static_cast<int64_t>(value));
  int rc = upsert->step();
  // Reset after success and failure alike, so the statement can be bound again on the next call;
  // the result was kept in rc beforehand.
  upsert->reset();
  // An upsert returns no rows, so success is SQLITE_DONE, not SQLITE_ROW. Only then is durability
  // told of a commit.
  if (rc == SQLITE_DONE) {
    impl_->durability->committed();
    return;
  }
  std::string note = "could not save \"" + key + "\" = " + std::to_string(value) + " (" + impl_->db.error() +
                     "); it is kept for this session only";
  std::cerr << "nightwall: " << note << "\n";
  // The log belongs to the engine, and a store may be used without one; the error stream gets the
  // note either way.
  if (Engine* e = Engine::current()) e->log().write(note);
}

std::map<std::string, int32_t> KeyValueStore::all() const { return impl_->values; }

}  // namespace host
