// The command line of nightwall: flags, their values, and the usage text.
// A bad flag or value is reported with what is wrong (the program then exits 2).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct CommandLine {
  bool headless = false;
  std::string script;      // a file, "-" for standard input, empty for none
  std::string save_dir;    // empty: the default save directory
  std::optional<uint64_t> seed;
  bool autoplay = false;
  int nights = 0;          // 0: no limit
  bool never_buy = false;  // the bot spends no meat (weapon levels, recruits)
  std::string record;      // write the run's inputs here as a scenario script; empty: none
  std::string scene;       // start in this scene instead of the title ("Testbed")
  std::string assets_dir;  // empty: the game's own assets
  bool verbose = false;
  bool help = false;
  bool version = false;
};

// Parses argv; on a bad command line returns nullopt with the reason in error.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error);
std::string usageText();
// "nightwall 1.2.3": the program's name and version, for --version.
std::string versionText();
// $XDG_DATA_HOME/nightwall, else ~/.local/share/nightwall.
std::string defaultSaveDir();

}  // namespace host
