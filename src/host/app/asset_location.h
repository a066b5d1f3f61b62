// Where the game's content is found: the folder named by --assets; for a program run from its
// build folder the source tree's assets/; otherwise the assets installed beside the program
// (<prefix>/share/nightwall for <prefix>/bin/nightwall), wherever the prefix has moved.
#pragma once
#include <optional>
#include <string>

namespace host {

struct AssetSearch {
  std::string flag;           // the --assets folder, or empty
  std::string program_dir;    // the folder the running program is in
  std::string installed;      // the installed assets, relative to program_dir ("../share/nightwall")
  std::string build_dir;      // the folder the program was built in
  std::string source_assets;  // the source tree's assets/ at build time
};

// The folder to load content from; nullopt with a message naming the folders looked in.
// A --assets folder only needs a scenes/ folder; the game's own assets need scenes/Main.json.
std::optional<std::string> findAssets(const AssetSearch& search, std::string& error);

// The search for this program: the running binary's folder and the places built into it.
AssetSearch assetSearchFor(const std::string& flag);

}  // namespace host
