// A word from outside the program (a script line, a flag, a key in a save) as a message shows
// it: quoted, cut short, and with control characters made visible, so that no input can flood
// or garble the terminal or the log.
#pragma once
#include <string>

namespace host {

// The word in double quotes, control bytes, quotes and backslashes written as \xNN, and cut
// after at most 40 bytes of that (never inside a character; "..." marks the cut).
std::string quoted(const std::string& word);

}  // namespace host
