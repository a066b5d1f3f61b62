// Saved integers come back after the store is closed, and after the saving process dies.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <optional>
#include <thread>

#include "host/store/key_value_store.h"
#include "host/store/wal_checkpointer.h"
#include "save_dir_fixture.h"

namespace {

struct Entry {
  std::string key;
  int32_t value;
};

// Keys the game uses, extreme values, and keys full of SQL punctuation that must be stored
// as plain text.
const std::vector<Entry> kEntries = {
    {"game_day_num", 7},
    {"total_rou", 0},
    {"total_base_hp", -1},
    {"game_team_num0", INT32_MAX},
    {"chaping_num", INT32_MIN},
    {"it's", 11},
    {"x'); DROP TABLE kv; --", 12},
    {"\"quoted\" ?1 :name @v $v % _ *", 13},
    {"建築師", 14},
    {"", 15},
};

using StorePersistence = SaveDirTest;

TEST_F(StorePersistence, ValuesSurviveReopeningAndKeysAreStoredVerbatim) {
  std::string nested = dir_ + "/a/b";
  std::map<std::string, int32_t> expected;
  {
    host::KeyValueStore store;
    EXPECT_EQ(store.open(nested), "");
    EXPECT_TRUE(store.persistent());
    store.set("game_day_num", 3);  // overwritten below
    for (const Entry& e : kEntries) {
      store.set(e.key, e.value);
      expected[e.key] = e.value;
    }
  }
  host::KeyValueStore reopened;
  EXPECT_EQ(reopened.open(nested), "");
  for (const Entry& e : kEntries) EXPECT_EQ(reopened.get(e.key, 999), e.value) << e.key;
  EXPECT_EQ(reopened.all(), expected);

  std::vector<std::string> keys = column(nested + "/nightwall.db", "SELECT key FROM kv ORDER BY key");
  std::vector<std::string> expected_keys;
  for (auto& [k, v] : expected) expected_keys.push_back(k);
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, expected_keys);
}

TEST_F(StorePersistence, MissingKeysGiveTheDefault) {
  host::KeyValueStore store;
  ASSERT_EQ(store.open(dir_), "");
  store.set("total_rou", 5);
  EXPECT_EQ(store.get("total_base_hp", 200), 200);
  EXPECT_EQ(store.get("is_sound", 1), 1);
  EXPECT_EQ(store.get("total_rou ", -7), -7);  // keys match exactly
  EXPECT_EQ(store.get("TOTAL_ROU", -7), -7);
}

TEST_F(StorePersistence, EmptySaveDirKeepsValuesInMemoryOnly) {
  host::KeyValueStore store;
  EXPECT_EQ(store.open(""), "");
  EXPECT_FALSE(store.persistent());
  store.set("total_rou", 42);
  EXPECT_EQ(store.get("total_rou", 0), 42);
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

// The child commits and dies without closing the database or running any destructor.
TEST_F(StorePersistence, CommitSurvivesAProcessThatNeverCloses) {
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    auto* store = new host::KeyValueStore;  // never deleted
    if (!store->open(dir_).empty()) _exit(2);
    store->set("game_day_num", 9);
    store->set("total_rou", -3);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

  host::KeyValueStore store;
  EXPECT_EQ(store.open(dir_), "");
  EXPECT_EQ(store.get("game_day_num", 0), 9);
  EXPECT_EQ(store.get("total_rou", 0), -3);
}

// The child writes as fast as it can and reports each finished set; it is killed at an
// arbitrary moment. Every reported value must be there and the file must be sound.
TEST_F(StorePersistence, KillingTheProcessMidWriteLosesNoFinishedSet) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(fds[0]);
    host::KeyValueStore store;
    if (!store.open(dir_).empty()) _exit(2);
    for (int32_t i = 1;; ++i) {
      store.set("total_rou", i);
      store.set("game_day_num", -i);
      if (write(fds[1], &i, sizeof i) != sizeof i) _exit(3);
    }
  }
  close(fds[1]);
  int32_t last_finished = 0, got = 0;
  while (last_finished < 300 && read(fds[0], &got, sizeof got) == sizeof got) last_finished = got;
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(fds[0]);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_GE(last_finished, 300);

  host::KeyValueStore store;
  EXPECT_EQ(store.open(dir_), "");
  int32_t rou = store.get("total_rou", 0);
  EXPECT_GE(rou, last_finished);
  int32_t day = store.get("game_day_num", 0);
  // The kill may fall between the two sets of one round.
  EXPECT_TRUE(day == -rou || day == -(rou - 1)) << "rou " << rou << " day " << day;
}

// The database file itself catches up while the game runs (the log is copied back in the
// background and then reused), so a long session does not grow the log without end.
TEST_F(StorePersistence, LogIsCopiedBackWhileTheStoreStaysOpen) {
  // What a reader of the database file alone, without its log, would find under total_rou.
  auto valueInFileAlone = [&]() -> std::optional<std::string> {
    std::string copy = root_.string() + "/file_alone.db";
    std::filesystem::copy_file(dbPath(), copy, std::filesystem::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    std::optional<std::string> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT value FROM kv WHERE key = 'total_rou'", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
      out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
  };
  // The checkpoint copies the log back once it holds enough pages, so the file alone lags
  // the latest value by less than that many writes (one page each), however the thread and
  // the writes interleave.
  auto fileCaughtUp = [&](int32_t value) {
    auto seen = valueInFileAlone();
    return seen && std::stoi(*seen) > value - host::WalCheckpointer::kPagesPerCheckpoint;
  };
  auto waitForFileToShow = [&](int32_t value) {
    for (int tries = 0; tries < 1000 && !fileCaughtUp(value); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return fileCaughtUp(value);
  };

  host::KeyValueStore store;
  ASSERT_EQ(store.open(dir_), "");
  const int per_round = host::WalCheckpointer::kPagesPerCheckpoint + 40;
  int32_t value = 0;
  const int rounds = 6;
  for (int round = 0; round < rounds; ++round) {
    for (int i = 0; i < per_round; ++i) store.set("total_rou", ++value);
    ASSERT_TRUE(waitForFileToShow(value)) << "round " << round;
    // The file shows the value a moment before the checkpoint is done (it still flushes).
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // A round that begins after a finished checkpoint writes the log again from its start,
  // so the log holds about one round of pages, far fewer than all of them.
  const uintmax_t page_frame = 4096 + 24;
  uintmax_t log_bytes = std::filesystem::file_size(dbPath() + "-wal");
  EXPECT_LT(log_bytes, rounds / 2 * per_round * page_frame) << log_bytes;
}

}  // namespace
