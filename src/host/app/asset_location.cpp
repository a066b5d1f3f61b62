/*
 * Decides which folder the game's content is read from. assetSearchFor gathers the possible places
 * from the flag, SDL and compiled-in paths, and findAssets checks them on disk and returns one
 * folder or a message.
 */
#include "host/app/asset_location.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace host {

namespace fs = std::filesystem;

namespace {

// Compares the folders on disk and not their spelling, so a symbolic link or trailing slash still
// matches; a folder that does not exist gives false.
bool sameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  return !a.empty() && !b.empty() && fs::equivalent(a, b, ec);
}

bool holdsTheGame(const fs::path& dir) {
  std::error_code ec;
  return fs::is_regular_file(dir / "scenes" / "Main.json", ec);
}

}  // namespace

std::optional<std::string> findAssets(const AssetSearch& search, std::string& error) {
  std::error_code ec;
  // A named folder is final: when it fails a check, no other place is tried.
  if (!search.flag.empty()) {
    if (!fs::is_directory(search.flag, ec)) {
      error = "--assets " + search.flag + ": no such folder";
      return std::nullopt;
    }
    if (!fs::is_directory(fs::path(search.flag) / "scenes", ec)) {
      error = "--assets " + search.flag + ": not a content folder (it has no scenes/ folder)";
      return std::nullopt;
    }
    return search.flag;
  }
  // A program in its build folder plays the source tree's content as it is being edited; any
  // other copy plays the content installed with it and never reaches into a source tree.
  bool in_build = sameFolder(search.program_dir, search.build_dir);
  // For example, /opt/game/bin/ with ../share/nightwall becomes /opt/game/share/nightwall.
  fs::path candidate = in_build ? fs::path(search.source_assets)
                                : (fs::path(search.program_dir) / search.installed).lexically_normal();
  if (holdsTheGame(candidate)) return candidate.string();
  error = "cannot find the game's assets: " + candidate.string() + " holds no scenes/Main.json (" +
          (in_build ? "has the source tree moved?" : "is the game fully installed?") +
          " or name the folder with --assets DIR)";
  return std::nullopt;
}

AssetSearch assetSearchFor(const std::string& flag) {
  AssetSearch search;
  search.flag = flag;
  // SDL hands over a string the caller must free, or null; program_dir then stays empty and
  // sameFolder gives false.
  if (char* base = SDL_GetBasePath()) {
    search.program_dir = base;
    SDL_free(base);
  }
  search.installed = NIGHTWALL_INSTALLED_ASSETS;
  search.build_dir = NIGHTWALL_BUILD_DIR;
  search.source_assets = NIGHTWALL_ASSETS;
  return search;
}

}  // namespace host
