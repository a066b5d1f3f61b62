// A scenario script: one command per line, parsed and checked before anything runs, so a
// bad line is reported with its number and what is wrong.
#pragma once
#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace host {

struct ScriptCommand {
  int line = 0;
  std::string name;               // "wait", "press", ...
  std::vector<std::string> words; // the arguments as written
  std::vector<double> numbers;    // numeric arguments where the command takes numbers
};

// A line longer than this is refused (a script is short commands, never a stream of bytes).
constexpr size_t kScriptLineMostBytes = 4096;
// One wait lets at most an hour of play pass; longer stretches are several waits.
constexpr double kScriptWaitMostSeconds = 3600;
constexpr long kScriptWaitMostFrames = 3600 * 60;

// Parses a whole script. On the first bad line returns nullopt with "line N: ...".
std::optional<std::vector<ScriptCommand>> parseScript(std::istream& in, std::string& error);

}  // namespace host
