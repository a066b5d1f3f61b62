// The nightwall program: reads the command line, starts the engine on the chosen backend,
// then plays the windowed game or runs a scenario script. Returns the exit code.
#pragma once

namespace host {

int runApp(int argc, char** argv);

}  // namespace host
