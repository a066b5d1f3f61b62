// The engine the content and skeleton targets load into: the game's components registered,
// a private copy of the game's assets to write fuzzed files into, and saves in memory only.
// Made on first use and kept for the process.
#pragma once
#include <filesystem>
#include <string>

namespace host {
class Engine;
}

class FuzzWorld {
 public:
  static FuzzWorld& get();
  host::Engine& engine() { return *engine_; }
  // Writes bytes to a file of the assets copy ("Pre/fuzz.json") and returns its full path.
  std::string writeAsset(const std::string& relative, const std::string& bytes);

 private:
  FuzzWorld();
  ~FuzzWorld();
  std::filesystem::path root_;
  // Never deleted: the scene objects it holds reach process-wide tables (object handles, the
  // component registry) that may be gone before a destructor at exit would run.
  host::Engine* engine_ = nullptr;
};
