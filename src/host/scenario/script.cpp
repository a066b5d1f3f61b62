/*
 * Reads the script line by line into ScriptCommands. Each line loses its comment, is split into
 * words, and is checked against a table of argument counts; then its numeric words are converted
 * and the limits of the single command are applied. The order matters: the later checks index
 * words and numbers directly, relying on the count check before them. The first bad line discards
 * the whole result, so a caller never gets part of a script.
 */
#include "host/scenario/script.h"

#include <cmath>
#include <map>
#include <sstream>
#include <utility>

#include "host/base/quoted.h"
#include "host/scenario/decimal.h"

namespace host {

namespace {

// True for a whole value in the 32-bit signed range, so that it can be cast to int without
// overflow. The value counts, not the spelling: "5.0" passes, "5.5" does not.
bool isInteger(double v) { return std::floor(v) == v && v >= -2147483648.0 && v <= 2147483647.0; }

// What each command takes: a fixed count of words, and which checks apply.
struct Shape {
  // Counts exclude the command name. Lowering a minimum here would let parseScript and the runner
  // index words that are not there.
  size_t min_words, max_words;
};
const std::map<std::string, Shape>& shapes() {
  static const std::map<std::string, Shape> s{
      {"seed", {1, 1}},   {"screen", {2, 2}}, {"store", {2, 2}},   {"start", {0, 0}},
      {"scene", {1, 1}},  {"wait", {1, 1}},   {"frames", {1, 1}},  {"press", {1, 2}},
      {"call", {1, 64}},  {"stick", {2, 2}},  {"release", {0, 0}}, {"ads", {2, 2}},
      {"ad", {1, 1}},     {"dump", {0, 0}},   {"shot", {1, 1}},    {"quit", {0, 0}},
  };
  return s;
}

enum class LineRead { Line, End, TooLong };

// Reads up to the next newline, refusing to hold more than kScriptLineMostBytes of one line.
LineRead readLine(std::istream& in, std::string& line) {
  line.clear();
  bool any = false;
  for (char c; in.get(c);) {
    // Tells an empty line from the end of input. A last line without a newline still counts as a
    // line.
    any = true;
    if (c == '\n') return LineRead::Line;
    // Tested before the byte is stored, so 4096 bytes followed by a newline pass and byte 4097 is
    // refused. The rest of that line stays unread, which is fine because parsing stops there.
    if (line.size() == kScriptLineMostBytes) return LineRead::TooLong;
    line.push_back(c);
  }
  return any ? LineRead::Line : LineRead::End;
}

}  // namespace

std::optional<std::vector<ScriptCommand>> parseScript(std::istream& in, std::string& error) {
  std::vector<ScriptCommand> out;
  std::string raw;
  int line_no = 0;
  for (LineRead got; (got = readLine(in, raw)) != LineRead::End;) {
    ++line_no;
    auto bad = [&](const std::string& why) {
      error = "line " + std::to_string(line_no) + ": " + why;
      return std::nullopt;
    };
    if (got == LineRead::TooLong) return bad("longer than " + std::to_string(kScriptLineMostBytes) + " bytes");
    // A # starts a comment wherever it stands, even inside a word, so no argument can contain one.
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    ScriptCommand cmd;
    cmd.line = line_no;
    // Blank and comment-only lines yield no command but have been counted, so reported numbers
    // match the file.
    if (!(words >> cmd.name)) continue;
    for (std::string w; words >> w;) cmd.words.push_back(w);
    auto it = shapes().find(cmd.name);
    if (it == shapes().end()) return bad("unknown command " + quoted(cmd.name));
    if (cmd.words.size() < it->second.min_words || cmd.words.size() > it->second.max_words)
      return bad("\"" + cmd.name + "\" takes " +
                 (it->second.min_words == it->second.max_words ? std::to_string(it->second.min_words)
                                                               : std::to_string(it->second.min_words) + " to " +
                                                                     std::to_string(it->second.max_words)) +
                 " argument(s), got " + std::to_string(cmd.words.size()));

    // Numeric arguments: which words, and whether they must be whole.
    size_t first_number = 0;
    bool whole = false;
    if (cmd.name == "frames" || cmd.name == "screen") whole = true;
    // A seed stays a word and never enters numbers, because a double cannot hold every 64-bit
    // value exactly. The runner converts the word again.
    if (cmd.name == "seed") {
      uint64_t seed;
      if (!parseDecimalUnsigned(cmd.words[0], seed))
        return bad("a seed is a whole number from 0 up to 18446744073709551615, not " + quoted(cmd.words[0]));
      first_number = 1;
    }
    // The first word is a name, so "store coins 5" leaves words as {coins, 5} and numbers as {5}:
    // an argument's place in numbers is one less than in words.
    if (cmd.name == "store") {
      first_number = 1;
      whole = true;
    } else if (cmd.name == "press" || cmd.name == "call") {
      first_number = 1;
      whole = cmd.name == "press";
    } else if (cmd.name == "scene" || cmd.name == "ads" || cmd.name == "ad" || cmd.name == "shot") {
      // Starting past the last word skips the conversion loop, so these commands have no numbers.
      first_number = cmd.words.size();
    }
    for (size_t i = first_number; i < cmd.words.size(); ++i) {
      double v;
      if (!parseDecimal(cmd.words[i], v)) return bad(quoted(cmd.words[i]) + " is not a decimal number");
      if (whole && !isInteger(v)) return bad(quoted(cmd.words[i]) + " must be a whole number");
      cmd.numbers.push_back(v);
    }

    if (cmd.name == "screen" && (cmd.numbers[0] < 1 || cmd.numbers[1] < 1 || cmd.numbers[0] > 16384 ||
                                 cmd.numbers[1] > 16384))
      return bad("a screen size is 1 to 16384 pixels each way");
    if (cmd.name == "wait" && (cmd.numbers[0] < 0 || cmd.numbers[0] > kScriptWaitMostSeconds))
      return bad("\"wait\" needs a number from 0 up to " + std::to_string(long(kScriptWaitMostSeconds)) +
                 " seconds (an hour; wait again for longer)");
    if (cmd.name == "frames" && (cmd.numbers[0] < 0 || cmd.numbers[0] > kScriptWaitMostFrames))
      return bad("\"frames\" needs a number from 0 up to " + std::to_string(kScriptWaitMostFrames) +
                 " (an hour; wait again for longer)");
    if (cmd.name == "stick")
      for (double v : cmd.numbers)
        if (v < -1 || v > 1) return bad("stick axis values run from -1 to 1");
    if (cmd.name == "ads") {
      const std::string& kind = cmd.words[0];
      const std::string& state = cmd.words[1];
      if (kind != "rewarded" && kind != "interstitial" && kind != "secondary")
        return bad("ads KIND is rewarded, interstitial or secondary, not " + quoted(kind));
      if (state != "fill" && state != "empty") return bad("ads STATE is fill or empty, not " + quoted(state));
    }
    if (cmd.name == "ad" && cmd.words[0] != "finish" && cmd.words[0] != "close")
      return bad("\"ad\" takes finish or close, not " + quoted(cmd.words[0]));
    out.push_back(std::move(cmd));
  }
  // A read error ends the loop just as the end of input does. Without this test, a script cut
  // short by such an error would pass as complete.
  if (in.bad()) {
    error = "the script could not be read";
    return std::nullopt;
  }
  return out;
}

}  // namespace host
