// A scenario script: one command per line, parsed and checked before anything runs, so a
// bad line is reported with its number and what is wrong.
#pragma once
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

// Parses a whole script. On the first bad line returns nullopt with "line N: ...".
std::optional<std::vector<ScriptCommand>> parseScript(std::istream& in, std::string& error);

}  // namespace host
