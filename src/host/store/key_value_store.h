// The saved progress: 32-bit integers under text keys in one SQLite database (WAL,
// synchronous NORMAL). Every set is committed at once. A database that cannot be opened or
// is not a valid store is moved aside untouched and a fresh one started.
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

  // Opens (creating if needed) save_dir/nightwall.db; creates save_dir. Returns a message
  // describing what happened to an unusable database (moved aside to ...), or empty.
  // An in-memory store is used when save_dir is empty.
  std::string open(const std::string& save_dir);
  int32_t get(const std::string& key, int32_t default_value) const;
  void set(const std::string& key, int32_t value);
  std::map<std::string, int32_t> all() const;
  std::string path() const { return path_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string path_;
};

}  // namespace host
