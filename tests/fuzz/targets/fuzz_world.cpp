/*
 * Builds one engine over a temporary copy of the assets and hands the same one to every caller.
 * The copy must exist before the engine, whose options point into it.
 */
#include "fuzz/targets/fuzz_world.h"

#include <cstdlib>
#include <fstream>

#include "core/register_game.h"
#include "host/engine.h"

namespace fs = std::filesystem;

FuzzWorld& FuzzWorld::get() {
  static FuzzWorld world;
  return world;
}

FuzzWorld::FuzzWorld() {
  std::string pattern = (fs::temp_directory_path() / "nightwall-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  root_ = pattern;
  fs::copy(NIGHTWALL_ASSETS, root_ / "assets", fs::copy_options::recursive);
  registerGame();
  host::Engine::Options options;
  options.assets_dir = (root_ / "assets").string();
  engine_ = new host::Engine(options);
}

FuzzWorld::~FuzzWorld() {
  // With an error code, a failed removal is ignored instead of throwing from the destructor.
  std::error_code ec;
  fs::remove_all(root_, ec);
}

std::string FuzzWorld::writeAsset(const std::string& relative, const std::string& bytes) {
  fs::path file = root_ / "assets" / relative;
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
  return file.string();
}
