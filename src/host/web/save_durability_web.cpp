// The save in a browser: the database file lives in the page's memory, in a folder that the
// page mirrors into IndexedDB (platform/web/page.js); every commit is copied there at once.
#include <emscripten.h>
#include <emscripten/html5.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <ctime>

#include "host/store/save_durability.h"
#include "host/store/sqlite_connection.h"

namespace host {

namespace {

// Asks the page to copy the save folder into IndexedDB; copies already under way finish first.
EM_JS(void, mirrorSaveFolder, (), { Module["nightwallSaves"].changed(); });

class MirroredFile : public SaveDurability {
 public:
  explicit MirroredFile(std::string path) : path_(std::move(path)) {
    // Whatever opening did (a fresh file, an unusable one moved aside) is kept as well.
    committed();
  }

  void committed() override {
    // The mirror copies files whose time has changed: two commits within one millisecond
    // must still look different.
    last_ms_ = std::max(last_ms_ + 1, std::floor(emscripten_date_now()));
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = static_cast<time_t>(last_ms_ / 1000);
    times[0].tv_nsec = times[1].tv_nsec = static_cast<long>(std::fmod(last_ms_, 1000.0) * 1e6);
    utimensat(AT_FDCWD, path_.c_str(), times, 0);
    mirrorSaveFolder();
  }

 private:
  std::string path_;
  double last_ms_ = 0;
};

}  // namespace

bool chooseSaveJournal(SqliteConnection& db) {
  // A rollback journal needs no shared memory, and a finished commit leaves the database file
  // whole, so every copy the page makes is a complete save.
  return db.exec("PRAGMA journal_mode = DELETE") == SQLITE_OK;
}

std::unique_ptr<SaveDurability> keepSaveDurable(SqliteConnection&, const std::string& path) {
  return std::make_unique<MirroredFile>(path);
}

}  // namespace host
