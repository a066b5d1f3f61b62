/*
 * Fills a fresh output folder into a script, runs it through the game binary and loads the PNG
 * pictures it names. Names are read from the unfilled script, since the pattern matches the
 * placeholder itself.
 */
#include "screens/shots.h"

#include <regex>
#include <sstream>

#include "support/nightwall_process.h"

namespace screens {

namespace {
const std::string kOut = "@OUT@";
const std::regex kShotLine(R"(^\s*shot\s+@OUT@/([A-Za-z0-9_]+)\.png\s*$)");
}  // namespace

std::vector<std::string> shotNames(const std::string& script) {
  std::vector<std::string> names;
  std::istringstream lines(script);
  std::smatch m;
  for (std::string line; std::getline(lines, line);)
    if (std::regex_match(line, m, kShotLine)) names.push_back(m[1]);
  return names;
}

Shots playShots(const std::string& script, int seed) {
  test_support::TempDir save, out;
  std::string text = script;
  // The search resumes after the inserted path, so that text is not scanned again.
  for (size_t at = text.find(kOut); at != std::string::npos; at = text.find(kOut, at + out.str().size()))
    text.replace(at, kOut.size(), out.str());
  test_support::ProcessResult run = test_support::runScript(text, save.str(), seed);
  Shots shots;
  shots.exit_code = run.exit_code;
  shots.err = run.err;
  // After a failed run no picture is loaded, and err holds just what the process printed.
  if (run.exit_code != 0) return shots;
  for (const std::string& name : shotNames(script)) {
    std::string error;
    Picture p = loadPng((out.path / (name + ".png")).string(), error);
    if (p.empty()) shots.err += error + "\n";
    else shots.pictures[name] = std::move(p);
  }
  return shots;
}

}  // namespace screens
