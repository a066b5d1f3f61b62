// Any bytes as a save. The first byte chooses what the rest is:
//   0: the bytes of a store file, as a damaged disk or a stranger might leave it;
//   1: a store built with SQLite from rows of any type under any key, its layout varied by a
//      flags byte, then some bytes of the file overwritten;
//   2: a run of writes through the store, read back by a second session.
// Whatever the file, opening never fails and never loses it: a file moved aside keeps every
// byte, a good save gives back exactly its 32-bit values, and a fresh save works.
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "fuzz/targets/fuzz_check.h"
#include "fuzz/targets/fuzz_input.h"
#include "fuzz/targets/fuzz_targets.h"
#include "host/store/key_value_store.h"
#include "support/save_file_check.h"

namespace fs = std::filesystem;

namespace {

// A save folder of its own for each input.
class SaveFolder {
 public:
  SaveFolder() {
    std::string pattern = (fs::temp_directory_path() / "nightwall-fuzz-save-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    dir_ = pattern;
  }
  ~SaveFolder() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string dir() const { return dir_.string(); }
  std::string file() const { return (dir_ / "nightwall.db").string(); }
  // The main files moved aside (their side files beside them are left out).
  std::vector<std::string> movedAside() const {
    auto isSideFile = [](const std::string& name) {
      for (const char* side : {"-wal", "-shm", "-journal"})
        if (name.size() > std::strlen(side) && name.compare(name.size() - std::strlen(side), std::string::npos, side) == 0)
          return true;
      return false;
    };
    std::vector<std::string> out;
    for (auto& entry : fs::directory_iterator(dir_)) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("nightwall.db.corrupt-", 0) == 0 && !isSideFile(name)) out.push_back(entry.path().string());
    }
    return out;
  }

 private:
  fs::path dir_;
};

std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Opens the store on a file holding `before` and checks that nothing was lost: a file moved
// aside keeps every byte and gives nothing, one left in place is still there, and a save in
// use is intact and keeps a value set in it. Returns what the store read.
std::map<std::string, int32_t> openAndCheck(const SaveFolder& folder, const std::string& before) {
  std::map<std::string, int32_t> read;
  bool persistent = false;
  {
    host::KeyValueStore store;
    const std::string note = store.open(folder.dir());
    read = store.all();
    persistent = store.persistent();
    store.set("fuzz_probe", 7);
    fuzzRequire(store.get("fuzz_probe", 0) == 7, "a set value is seen at once");
  }
  std::vector<std::string> moved = folder.movedAside();
  fuzzRequire(moved.size() <= 1, "a save is moved aside once at most");
  if (!moved.empty()) {
    fuzzRequire(readBytes(moved[0]) == before, "a save moved aside keeps every byte");
    fuzzRequire(read.empty(), "nothing is read from a file that is not a save");
  } else {
    fuzzRequire(fs::exists(folder.file()), "a save that is not moved aside stays where it is");
  }
  if (persistent) {
    test_support::SaveFileCheck check = test_support::checkSaveFile(folder.file());
    fuzzRequire(check.intact, "the save in use is intact: " + check.problem);
    fuzzRequire(check.values.count("fuzz_probe") && check.values["fuzz_probe"] == 7, "the probe value was saved");
  }
  return read;
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void rawFile(FuzzInput& in, const SaveFolder& folder) {
  const std::string bytes = in.rest();
  writeFile(folder.file(), bytes);
  openAndCheck(folder, bytes);
}

enum LayoutFlags : uint8_t { kMarked = 1, kOtherColumns = 2, kExtraTable = 4, kWithRowid = 8 };

// Binds a value of a kind the input picks: an integer (often one of 32 bits), a text, a real,
// a blob or null.
void bindValue(FuzzInput& in, sqlite3_stmt* st) {
  switch (in.byte() % 5) {
    case 0: {
      int64_t v = in.int64();
      sqlite3_bind_int64(st, 2, in.byte() % 2 ? static_cast<int32_t>(v) : v);
      break;
    }
    case 1: {
      std::string t = in.text();
      sqlite3_bind_text(st, 2, t.data(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
      break;
    }
    case 2: sqlite3_bind_double(st, 2, static_cast<double>(in.int64()) / 7.0); break;
    case 3: {
      std::string b = in.text();
      sqlite3_bind_blob(st, 2, b.data(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
      break;
    }
    default: sqlite3_bind_null(st, 2); break;
  }
}

// The rows of the table that hold 32-bit integers, as SQLite itself reports them.
std::map<std::string, int32_t> integerRows(sqlite3* db) {
  std::map<std::string, int32_t> out;
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT key, value FROM kv WHERE typeof(value) = 'integer' AND "
                     "value BETWEEN -2147483648 AND 2147483647",
                     -1, &st, nullptr);
  while (sqlite3_step(st) == SQLITE_ROW) {
    const char* key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    out[std::string(key ? key : "", sqlite3_column_bytes(st, 0))] = static_cast<int32_t>(sqlite3_column_int64(st, 1));
  }
  sqlite3_finalize(st);
  return out;
}

void builtFile(FuzzInput& in, const SaveFolder& folder) {
  const uint8_t layout = in.byte();
  const int overwrites = in.byte() % 4;
  std::vector<std::pair<size_t, char>> patches;
  for (int i = 0; i < overwrites; ++i) {
    size_t at = static_cast<size_t>(in.byte()) << 8 | in.byte();
    patches.push_back({at, static_cast<char>(in.byte())});
  }

  sqlite3* db = nullptr;
  if (sqlite3_open(folder.file().c_str(), &db) != SQLITE_OK) std::abort();
  std::string schema = std::string("PRAGMA journal_mode = DELETE; PRAGMA synchronous = OFF; BEGIN;") +
                       (layout & kOtherColumns ? "CREATE TABLE kv (key TEXT PRIMARY KEY, value)"
                                               : "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)") +
                       (layout & kWithRowid ? ";" : " WITHOUT ROWID;") +
                       (layout & kMarked ? "PRAGMA application_id = 1314341196;" : "") +
                       (layout & kExtraTable ? "CREATE TABLE extra (x);" : "");
  fuzzRequire(sqlite3_exec(db, schema.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK, "the test store is made");
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)", -1, &insert, nullptr);
  while (!in.empty()) {
    std::string key = in.text();
    sqlite3_bind_text(insert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    bindValue(in, insert);
    sqlite3_step(insert);  // a null under NOT NULL is refused, as it would be anywhere
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  fuzzRequire(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK, "the test store is written");
  const std::map<std::string, int32_t> expected = integerRows(db);
  sqlite3_close(db);

  std::string bytes = readBytes(folder.file());
  for (auto [at, value] : patches)
    if (at < bytes.size()) bytes[at] = value;
  writeFile(folder.file(), bytes);

  std::map<std::string, int32_t> read = openAndCheck(folder, bytes);
  const bool ours = (layout & (kMarked | kOtherColumns | kExtraTable | kWithRowid)) == kMarked;
  if (ours && patches.empty()) {
    fuzzRequire(folder.movedAside().empty(), "a good save is never moved aside");
    fuzzRequire(read == expected, "a good save gives back exactly its 32-bit values");
  }
}

void writesReadBack(FuzzInput& in, const SaveFolder& folder) {
  std::map<std::string, int32_t> written;
  {
    host::KeyValueStore store;
    fuzzRequire(store.open(folder.dir()).empty(), "a fresh save opens");
    while (!in.empty()) {
      std::string key = in.text();
      int32_t value = static_cast<int32_t>(in.int64());
      store.set(key, value);
      written[key] = value;
    }
  }
  host::KeyValueStore again;
  fuzzRequire(again.open(folder.dir()).empty(), "a save the game wrote opens without a word");
  fuzzRequire(again.all() == written, "every write comes back, under its key verbatim");
  test_support::SaveFileCheck check = test_support::checkSaveFile(folder.file());
  fuzzRequire(check.intact && check.values == written, "the file holds the writes: " + check.problem);
}

}  // namespace

int fuzzSave(const uint8_t* data, size_t size) {
  FuzzInput in(data, size);
  SaveFolder folder;
  switch (in.byte() % 3) {
    case 0: rawFile(in, folder); break;
    case 1: builtFile(in, folder); break;
    default: writesReadBack(in, folder); break;
  }
  return 0;
}
