// Any bytes as a scenario script: refused with one short message naming its line, or read
// into commands that keep every promise the runner relies on.
#include <sstream>
#include <string>

#include "fuzz/targets/fuzz_check.h"
#include "fuzz/targets/fuzz_targets.h"
#include "host/scenario/script.h"

int fuzzScript(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::string error;
  auto script = host::parseScript(in, error);
  if (!script) {
    fuzzRequire(error.rfind("line ", 0) == 0, "a refusal names its line: " + error);
    fuzzRequire(error.size() < 200, "a refusal quotes a short prefix only, not " + std::to_string(error.size()) + " bytes");
    return 0;
  }
  for (const host::ScriptCommand& cmd : *script) {
    fuzzRequire(cmd.line >= 1, "every command has its line");
    if (cmd.name == "wait") fuzzRequire(cmd.numbers.at(0) >= 0 && cmd.numbers[0] <= host::kScriptWaitMostSeconds, "a wait is bounded");
    if (cmd.name == "frames")
      fuzzRequire(cmd.numbers.at(0) >= 0 && cmd.numbers[0] <= host::kScriptWaitMostFrames, "frames are bounded");
    if (cmd.name == "stick") fuzzRequire(cmd.numbers.size() == 2, "a stick has two axes");
    if (cmd.name == "store") fuzzRequire(cmd.numbers.size() == 1 && cmd.words.size() == 2, "a store has a key and a value");
  }
  return 0;
}
