// Unusable save files are moved aside byte for byte and a fresh save starts; usable ones are
// never moved, and problems that cannot be fixed leave the game running on an in-memory store.
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <regex>

#include "host/engine.h"
#include "host/store/key_value_store.h"
#include "save_dir_fixture.h"
#include "support/immutable_flag.h"

namespace {

using StoreRecovery = SaveDirTest;
using test_support::setImmutable;

const char* const kOurSchema =
    "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"
    "PRAGMA application_id = 1314341196;";

// A store the game wrote, holding total_rou = 5.
void writeGoodStore(const std::string& dir) {
  host::KeyValueStore store;
  ASSERT_EQ(store.open(dir), "");
  store.set("total_rou", 5);
}

// A fresh store in dir works and keeps what it is given.
void expectFreshStoreWorks(const std::string& dir) {
  {
    host::KeyValueStore store;
    ASSERT_EQ(store.open(dir), "");
    EXPECT_EQ(store.get("total_rou", -1), -1);
    store.set("total_rou", 77);
  }
  host::KeyValueStore store;
  ASSERT_EQ(store.open(dir), "");
  EXPECT_EQ(store.get("total_rou", -1), 77);
}

struct BadSave {
  const char* what;
  std::function<void(const std::string& path)> make;
  const char* reason;  // part of the reported message
};

TEST_F(StoreRecovery, UnusableFilesAreMovedAsideUntouched) {
  // Our store, filled with 2000 rows over several pages, without a log beside it.
  auto writeStoreOfManyPages = [](const std::string& path) {
    runSql(path, std::string(kOurSchema) + "PRAGMA journal_mode = DELETE;"
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                 "INSERT INTO kv SELECT 'key' || i, i FROM n;");
  };
  const std::vector<BadSave> cases = {
      {"garbage", [](const std::string& p) { writeBytes(p, std::string(3000, 'x') + "not a database"); },
       "not a SQLite database"},
      {"foreign schema", [](const std::string& p) { runSql(p, "CREATE TABLE players (name TEXT); INSERT INTO players VALUES ('a');"); },
       "tables of another program (table players)"},
      {"our table beside others", [](const std::string& p) { runSql(p, std::string(kOurSchema) + "CREATE TABLE extra (x);"); },
       "tables of another program (table extra, table kv)"},
      {"wrong columns",
       [](const std::string& p) { runSql(p, "CREATE TABLE kv (key TEXT, val TEXT); PRAGMA application_id = 1314341196;"); },
       "wrong columns"},
      {"not marked as ours",
       [](const std::string& p) { runSql(p, "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID;"); },
       "lacks the Nightwall mark"},
      {"damaged pages",
       [&](const std::string& p) {
         writeStoreOfManyPages(p);
         std::string bytes = readBytes(p);
         ASSERT_GT(bytes.size(), 3 * 4096u);
         for (size_t i = 4096 + 8; i < 3 * 4096; i += 7) bytes[i] = static_cast<char>(0xA5);
         writeBytes(p, bytes);
       },
       "malformed"},
      {"truncated",
       [&](const std::string& p) {
         writeStoreOfManyPages(p);
         std::string bytes = readBytes(p);
         writeBytes(p, bytes.substr(0, bytes.size() / 2));
       },
       "is damaged"},
      {"a directory in its place", [](const std::string& p) { std::filesystem::create_directory(p); }, "cannot be opened"},
  };
  const std::regex moved_name(R"(.*/nightwall\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
  for (const BadSave& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    c.make(dbPath());
    bool is_dir = std::filesystem::is_directory(dbPath());
    std::string before = is_dir ? "" : readBytes(dbPath());

    {
      host::KeyValueStore store;
      std::string note = store.open(dir_);
      EXPECT_NE(note.find("moved it aside to"), std::string::npos) << note;
      EXPECT_NE(note.find(c.reason), std::string::npos) << note;
      EXPECT_TRUE(store.persistent());
      std::vector<std::string> moved = filesStartingWith("nightwall.db.corrupt-");
      ASSERT_EQ(moved.size(), 1u);
      EXPECT_TRUE(std::regex_match(moved[0], moved_name)) << moved[0];
      EXPECT_NE(note.find(moved[0]), std::string::npos) << note;
      if (!is_dir) {
        EXPECT_EQ(readBytes(moved[0]), before);
      }
    }
    expectFreshStoreWorks(dir_);
  }
}

// A foreign WAL database whose latest rows are still in its -wal file: both files move
// together, unchanged, so the moved copy still opens with every row.
TEST_F(StoreRecovery, SideFilesMoveWithTheDatabase) {
  sqlite3* foreign = nullptr;
  ASSERT_EQ(sqlite3_open(dbPath().c_str(), &foreign), SQLITE_OK);
  sqlite3_db_config(foreign, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(foreign,
                         "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;"
                         "CREATE TABLE notes (t TEXT); INSERT INTO notes VALUES ('kept in the wal');",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(foreign);
  ASSERT_TRUE(std::filesystem::exists(dbPath() + "-wal"));
  std::string main_before = readBytes(dbPath()), wal_before = readBytes(dbPath() + "-wal");

  host::KeyValueStore store;
  std::string note = store.open(dir_);
  EXPECT_NE(note.find("table notes"), std::string::npos) << note;
  std::vector<std::string> moved = filesStartingWith("nightwall.db.corrupt-");
  ASSERT_GE(moved.size(), 2u);
  const std::string& base = moved[0];
  EXPECT_EQ(readBytes(base), main_before);
  EXPECT_EQ(readBytes(base + "-wal"), wal_before);
  EXPECT_EQ(column(base, "SELECT t FROM notes"), std::vector<std::string>{"kept in the wal"});
  store.set("total_rou", 3);
  EXPECT_EQ(column(dbPath(), "SELECT value FROM kv WHERE key = 'total_rou'"), std::vector<std::string>{"3"});
}

TEST_F(StoreRecovery, EachBadSaveGetsItsOwnName) {
  const std::vector<std::string> contents = {"first bad save", "second bad save", "third bad save"};
  for (const std::string& bytes : contents) {
    writeBytes(dbPath(), bytes);
    host::KeyValueStore store;
    EXPECT_NE(store.open(dir_), "");
  }
  std::vector<std::string> moved = filesStartingWith("nightwall.db.corrupt-");
  ASSERT_EQ(moved.size(), contents.size());
  std::vector<std::string> found;
  for (const std::string& path : moved) found.push_back(readBytes(path));
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, contents);
}

TEST_F(StoreRecovery, BlankDatabasesAreSetUpInPlace) {
  const std::vector<std::pair<const char*, std::function<void(const std::string&)>>> cases = {
      {"empty file", [](const std::string& p) { writeBytes(p, ""); }},
      {"SQLite file without tables", [](const std::string& p) { runSql(p, "PRAGMA user_version = 3;"); }},
  };
  for (auto& [what, make] : cases) {
    SCOPED_TRACE(what);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    make(dbPath());
    expectFreshStoreWorks(dir_);
    EXPECT_TRUE(filesStartingWith("nightwall.db.corrupt-").empty());
  }
}

// Someone edited the file: rows whose value is not a 32-bit integer read as missing, are
// reported once, and stay in the file.
TEST_F(StoreRecovery, RowsThatAreNotIntegersAreIgnoredAndKept) {
  writeGoodStore(dir_);
  runSql(dbPath(),
         "INSERT INTO kv VALUES ('as_text', 'abc'), ('as_real', 1.5), ('too_big', 4294967296),"
         "('too_small', -2147483649), ('as_blob', x'00ff');");
  host::KeyValueStore store;
  std::string note = store.open(dir_);
  for (const char* key : {"as_text", "as_real", "too_big", "too_small", "as_blob"}) {
    EXPECT_NE(note.find(std::string("\"") + key + "\""), std::string::npos) << note;
    EXPECT_EQ(store.get(key, -5), -5) << key;
  }
  EXPECT_EQ(store.get("total_rou", 0), 5);
  EXPECT_EQ(store.all(), (std::map<std::string, int32_t>{{"total_rou", 5}}));
  EXPECT_TRUE(filesStartingWith("nightwall.db.corrupt-").empty());
  store.set("game_day_num", 2);
  EXPECT_EQ(column(dbPath(), "SELECT count(*) FROM kv"), std::vector<std::string>{"7"});
}

// Keys come from a file anyone may edit: the report shows each by a short visible prefix and
// a long list by its first ten.
TEST_F(StoreRecovery, UnreadableKeysAreReportedShortAndVisible) {
  writeGoodStore(dir_);
  std::string rows = "INSERT INTO kv VALUES ('bell' || char(7) || char(27) || '[2J', 'x'), ('" + std::string(500, 'k') + "', 'x')";
  for (int i = 0; i < 12; ++i) rows += ", ('more" + std::to_string(10 + i) + "', 'x')";
  runSql(dbPath(), rows + ";");
  host::KeyValueStore store;
  std::string note = store.open(dir_);
  EXPECT_NE(note.find("\"bell\\x07\\x1B[2J\""), std::string::npos) << note;
  EXPECT_NE(note.find("\"" + std::string(40, 'k') + "\"..."), std::string::npos) << note;
  EXPECT_NE(note.find(" and 4 more"), std::string::npos) << note;
  EXPECT_LT(note.size(), 600u) << note;
  EXPECT_EQ(store.get("total_rou", 0), 5);
}

TEST_F(StoreRecovery, SaveDirThatCannotBeMadeFallsBackToMemory) {
  writeBytes(dir_ + "/plain_file", "x");
  host::KeyValueStore store;
  std::string note = store.open(dir_ + "/plain_file/saves");
  EXPECT_NE(note.find("saves will not persist"), std::string::npos) << note;
  EXPECT_FALSE(store.persistent());
  store.set("total_rou", 8);
  EXPECT_EQ(store.get("total_rou", 0), 8);
}

// A good save that cannot be written is read, left as it is, and the session runs in memory.
TEST_F(StoreRecovery, ReadOnlySaveIsReadButNotWritten) {
  writeGoodStore(dir_);
  std::string before = readBytes(dbPath());
  bool immutable = getuid() == 0 && setImmutable(dbPath(), true);
  if (!immutable) std::filesystem::permissions(dbPath(), std::filesystem::perms::owner_read);
  if (access(dbPath().c_str(), W_OK) == 0) GTEST_SKIP() << "cannot make a file read-only here";
  {
    host::KeyValueStore store;
    std::string note = store.open(dir_);
    EXPECT_NE(note.find("read-only"), std::string::npos) << note;
    EXPECT_NE(note.find("saves will not persist"), std::string::npos) << note;
    EXPECT_FALSE(store.persistent());
    EXPECT_EQ(store.get("total_rou", 0), 5);
    store.set("total_rou", 6);
    EXPECT_EQ(store.get("total_rou", 0), 6);
  }
  if (immutable) setImmutable(dbPath(), false);
  EXPECT_EQ(readBytes(dbPath()), before);
  EXPECT_TRUE(filesStartingWith("nightwall.db.corrupt-").empty());
}

// A save held locked by another program (a second copy of the game) is valid: it is left
// where it is, what it held is read from a copy, and this session runs in memory.
TEST_F(StoreRecovery, SaveInUseIsLeftAlone) {
  writeGoodStore(dir_);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dbPath().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE kv SET value = 6;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  {
    host::KeyValueStore store;
    std::string note = store.open(dir_);
    EXPECT_NE(note.find("in use by another program"), std::string::npos) << note;
    EXPECT_NE(note.find("its progress was read from a copy"), std::string::npos) << note;
    EXPECT_EQ(store.get("total_rou", 0), 5) << "the other program's change is not committed yet";
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(filesStartingWith("nightwall.db.corrupt-").empty());
  }
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  host::KeyValueStore store;
  EXPECT_EQ(store.open(dir_), "");
  EXPECT_EQ(store.get("total_rou", 0), 6);
}

// A write that cannot be committed is reported in the debug log, never passed off as saved;
// the game still sees the value for the rest of the session.
TEST_F(StoreRecovery, FailedWriteIsReported) {
  host::Engine engine({});
  host::KeyValueStore& store = engine.store();
  ASSERT_EQ(store.open(dir_), "");
  store.set("total_rou", 1);
  engine.log().takeSinceLast();

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(dbPath().c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.set("total_rou", 2);
  std::vector<std::string> log = engine.log().takeSinceLast();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("could not save \"total_rou\" = 2"), std::string::npos) << log[0];
  EXPECT_EQ(store.get("total_rou", 0), 2);
  EXPECT_EQ(column(dbPath(), "SELECT value FROM kv"), std::vector<std::string>{"1"});

  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  store.set("total_rou", 3);
  EXPECT_TRUE(engine.log().takeSinceLast().empty());
  EXPECT_EQ(column(dbPath(), "SELECT value FROM kv"), std::vector<std::string>{"3"});
}

}  // namespace
