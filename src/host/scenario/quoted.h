// A word from outside the program (a script line, a flag) as a message shows it: quoted, cut
// short, and with control characters made visible, so no input can flood or garble stderr.
#pragma once
#include <string>

namespace host {

// The word in double quotes: at most its first 40 bytes (never cutting a UTF-8 character,
// "..." marking the cut), with control bytes and quotes written as \xNN.
std::string quoted(const std::string& word);

}  // namespace host
