// The saved progress: 32-bit integers under text keys in one SQLite database. Every set is
// committed at once and made lasting as the platform allows (save_durability.h). A file that
// is plainly not a valid store is moved aside untouched and a fresh one started; a save that
// only cannot be opened or written where it lies is read as far as it can be and never moved.
#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace host {

class KeyValueStore {
 public:
  KeyValueStore();
  ~KeyValueStore();

  // Opens (creating if needed) save_dir/nightwall.db and creates save_dir with its parents;
  // closes any save opened before. Returns a message describing what happened to an unusable
  // database (moved aside to ...), values that could not be read, or why saves will not
  // persist this session (an in-memory store is used then, holding whatever could be read,
  // through a private copy when the file cannot be opened in place); empty when all is well.
  // An in-memory store is used, silently, when save_dir is empty.
  std::string open(const std::string& save_dir);
  // The stored value, or default_value when the key is missing or its row is unreadable.
  int32_t get(const std::string& key, int32_t default_value) const;
  // Stores the value and commits it before returning; a failed write is reported on stderr
  // and the debug log, and the value is still kept for this session.
  void set(const std::string& key, int32_t value);
  // Every readable key and its value.
  std::map<std::string, int32_t> all() const;
  // The database file written to; empty while the store is in memory only.
  std::string path() const { return path_; }
  bool persistent() const { return !path_.empty(); }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string path_;
};

}  // namespace host
