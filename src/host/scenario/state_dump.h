// The scenario dump: one line of JSON describing the running game (frame and time, the game
// records, the store, every scene object, sounds and log lines since the last dump, ads).
#pragma once
#include <string>

namespace host {

class Engine;

// Builds the dump; takes the sounds and log lines gathered since the previous dump.
std::string dumpState(Engine& engine);

}  // namespace host
