// A good save that cannot be opened or written where it lies is read, reported and left
// exactly as it is: never moved, renamed or written, whatever stands in the way.
#include <pwd.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <optional>

#include "host/store/key_value_store.h"
#include "save_dir_fixture.h"
#include "support/immutable_flag.h"

namespace {

using test_support::setImmutable;

namespace fs = std::filesystem;

// Every file in a folder with a digest of its bytes.
std::map<std::string, size_t> folderContents(const std::string& dir) {
  std::map<std::string, size_t> out;
  for (auto& entry : fs::directory_iterator(dir)) {
    std::ifstream in(entry.path(), std::ios::binary);
    out[entry.path().filename().string()] =
        std::hash<std::string>{}({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  }
  return out;
}

// While it lives, file permissions bind this process as they bind a player: root takes on the
// effective ids of "nobody"; anyone else is already bound by them.
class AsPlayer {
 public:
  AsPlayer() {
    if (geteuid() != 0) {
      ok_ = true;
      return;
    }
    const passwd* nobody = getpwnam("nobody");
    if (!nobody) return;
    ok_ = setegid(nobody->pw_gid) == 0 && seteuid(nobody->pw_uid) == 0;
    dropped_ = ok_;
  }
  ~AsPlayer() {
    if (!dropped_) return;
    EXPECT_EQ(seteuid(0), 0);
    EXPECT_EQ(setegid(0), 0);
  }
  AsPlayer(const AsPlayer&) = delete;
  AsPlayer& operator=(const AsPlayer&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
  bool dropped_ = false;
};

class StoreUnwritable : public SaveDirTest {
 protected:
  void SetUp() override {
    SaveDirTest::SetUp();
    // The player must be able to reach the save folder, only not to write in it.
    fs::permissions(root_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  }
  void TearDown() override {
    setImmutable(dir_, false);
    fs::permissions(dir_, fs::perms::owner_all);
    SaveDirTest::TearDown();
  }

  // A save the game left: total_rou = 5 and game_day_num = 3 in the database file, then, when
  // pending_log, total_rou = 9 committed only to its write-ahead log, as after a killed game.
  void writeSave(bool pending_log) {
    {
      host::KeyValueStore store;
      ASSERT_EQ(store.open(dir_), "");
      store.set("total_rou", 5);
      store.set("game_day_num", 3);
    }
    if (!pending_log) return;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dbPath().c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA wal_autocheckpoint = 0; UPDATE kv SET value = 9 WHERE key = 'total_rou';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    ASSERT_TRUE(fs::exists(dbPath() + "-wal"));
  }

  // Opens the store while `blocked` stands in the way, as the player; checks that the files
  // are untouched and the session runs in memory; returns the message and what was read.
  // Empty when the obstacle cannot be set up here.
  std::optional<std::pair<std::string, std::map<std::string, int32_t>>> openBlocked(
      const std::function<bool()>& block, bool as_player) {
    const std::map<std::string, size_t> before = folderContents(dir_);
    if (!block()) return std::nullopt;
    std::string note;
    std::map<std::string, int32_t> values;
    {
      std::optional<AsPlayer> player;
      if (as_player) {
        player.emplace();
        if (!player->ok()) return std::nullopt;
      }
      host::KeyValueStore store;
      note = store.open(dir_);
      EXPECT_FALSE(store.persistent());
      values = store.all();
      store.set("total_rou", 100);  // kept for the session only
      EXPECT_EQ(store.get("total_rou", 0), 100);
    }
    setImmutable(dir_, false);
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_EQ(folderContents(dir_), before) << note;
    EXPECT_NE(note.find("saves will not persist this session"), std::string::npos) << note;
    EXPECT_TRUE(filesStartingWith("nightwall.db.corrupt-").empty());
    return std::make_pair(note, values);
  }
};

bool readOnlyFolder(const std::string& dir) {
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  return true;
}

TEST_F(StoreUnwritable, GoodSaveInAFolderThePlayerCannotWriteIsReadAndLeftAlone) {
  struct Case {
    const char* what;
    bool pending_log;
    bool as_player;
    std::function<bool(const std::string& dir)> block;
  };
  const std::vector<Case> cases = {
      {"read-only folder", false, true, readOnlyFolder},
      {"read-only folder, latest values in the log", true, true, readOnlyFolder},
      {"immutable folder", false, false, [](const std::string& d) { return setImmutable(d, true); }},
  };
  int ran = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    writeSave(c.pending_log);
    auto result = openBlocked([&] { return c.block(dir_); }, c.as_player);
    if (!result) continue;
    ++ran;
    auto& [note, values] = *result;
    EXPECT_EQ(note.find("not a valid Nightwall save"), std::string::npos) << note;
    EXPECT_EQ(values, (std::map<std::string, int32_t>{{"game_day_num", 3}, {"total_rou", c.pending_log ? 9 : 5}}));
  }
  if (ran == 0) GTEST_SKIP() << "neither a player account (nobody) nor the immutable flag is available here";
}

// A save the player may not even read: nothing is loaded, and nothing is moved either.
TEST_F(StoreUnwritable, SaveThePlayerCannotReadStartsEmptyAndIsNotMoved) {
  if (geteuid() == 0 && !getpwnam("nobody")) GTEST_SKIP() << "no player account (nobody) to test as";
  writeSave(false);
  auto result = openBlocked([&] { fs::permissions(dbPath(), fs::perms::none); return true; }, true);
  fs::permissions(dbPath(), fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_TRUE(result);
  auto& [note, values] = *result;
  EXPECT_NE(note.find("nothing could be read from it"), std::string::npos) << note;
  EXPECT_NE(note.find("left as it is"), std::string::npos) << note;
  EXPECT_TRUE(values.empty());
  host::KeyValueStore store;
  EXPECT_EQ(store.open(dir_), "");
  EXPECT_EQ(store.get("total_rou", 0), 5);
}

// A save that is plainly not ours, in a folder where it cannot be moved aside, is reported and
// left there; the session runs in memory with empty progress.
TEST_F(StoreUnwritable, ForeignFileThatCannotBeMovedIsLeftAndReported) {
  writeBytes(dbPath(), std::string(5000, 'z'));
  auto result = openBlocked([&] { return setImmutable(dir_, true); }, false);
  if (!result) GTEST_SKIP() << "the immutable flag cannot be set on this filesystem";
  auto& [note, values] = *result;
  EXPECT_NE(note.find("not a valid Nightwall save (not a SQLite database)"), std::string::npos) << note;
  EXPECT_NE(note.find("could not rename"), std::string::npos) << note;
  EXPECT_TRUE(values.empty());
}

}  // namespace
