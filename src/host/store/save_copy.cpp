#include "host/store/save_copy.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "host/store/save_schema.h"

namespace host {

namespace fs = std::filesystem;

namespace {

// The log and journal hold commits the main file may not have yet; the shared-memory index is
// rebuilt from the log.
const char* const kCopiedSideFiles[] = {"-wal", "-journal"};

// A temporary folder that is removed with everything in it when the object goes.
class TemporaryFolder {
 public:
  TemporaryFolder() {
    std::error_code ec;
    std::string pattern = (fs::temp_directory_path(ec) / "nightwall-save-copy-XXXXXX").string();
    if (!ec && mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

SaveInspection unreadable(std::string reason) {
  SaveInspection out;
  out.verdict = SaveInspection::Verdict::Unreadable;
  out.reason = std::move(reason);
  return out;
}

}  // namespace

SaveInspection inspectCopyOf(const std::string& path) {
  TemporaryFolder folder;
  if (folder.path().empty()) return unreadable("no temporary folder for a copy");
  const fs::path copy = folder.path() / kSaveFileName;
  std::error_code ec;
  fs::copy_file(path, copy, ec);
  if (ec) return unreadable("it cannot be copied: " + ec.message());
  for (const char* side : kCopiedSideFiles) {
    if (!fs::exists(fs::symlink_status(path + side, ec))) continue;
    fs::copy_file(path + side, copy.string() + side, ec);
    if (ec) return unreadable(std::string("its ") + side + " file cannot be copied: " + ec.message());
  }
  return inspectSave(copy.string());
}

}  // namespace host
