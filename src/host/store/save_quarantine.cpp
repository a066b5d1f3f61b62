/*
 * Renames a save and its side files as one group to a name that none of them would collide with.
 * freeName picks the name first, then moveSaveAside renames the main file and, only if that
 * worked, the side files.
 */
#include "host/store/save_quarantine.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

namespace {

const char* const kSideFiles[] = {"-wal", "-shm", "-journal"};

std::string timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &local);
  return buf;
}

// The side names are tested too, because a rename silently replaces an existing file.
// symlink_status makes a dangling link count as taken.
bool taken(const std::string& base) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(base, ec))) return true;
  for (const char* side : kSideFiles)
    if (fs::exists(fs::symlink_status(base + side, ec))) return true;
  return false;
}

std::string freeName(const std::string& path) {
  std::string stem = path + ".corrupt-" + timestamp();
  std::string name = stem;
  for (int counter = 2; taken(name); ++counter) name = stem + "-" + std::to_string(counter);
  return name;
}

}  // namespace

QuarantineResult moveSaveAside(const std::string& path) {
  QuarantineResult out;
  out.new_path = freeName(path);
  std::error_code ec;
  fs::rename(path, out.new_path, ec);
  if (ec) {
    out.error = "could not rename " + path + ": " + ec.message();
    return out;
  }
  out.moved = true;
  // SQLite finds these files by adding the suffix to the database's name, so they must follow the
  // main file; one left behind would be taken for part of the next save. A failure here returns
  // with moved true and complete false.
  for (const char* side : kSideFiles) {
    std::string from = path + side;
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    fs::rename(from, out.new_path + side, ec);
    if (ec) {
      out.error = "could not rename " + from + ": " + ec.message();
      return out;
    }
  }
  out.complete = true;
  return out;
}

}  // namespace host
