// Runs the headless game binary as a new user would: a script on standard input, a fresh
// save folder. Measures the wall time to its first line of output and its peak memory.
#pragma once
#include <string>
#include <vector>

struct ProcessRun {
  int exit_code = -1;
  double seconds_to_first_line = 0;  // from the start of the process to its first output line
  double seconds_to_exit = 0;
  double peak_resident_mb = 0;
};

// Starts NIGHTWALL_BINARY with args, writes script to its standard input and waits for it.
ProcessRun runHeadless(const std::vector<std::string>& args, const std::string& script);
