// Plays a screens script headless and reads back the pictures it took. A script writes each
// picture as `shot @OUT@/NAME.png`; @OUT@ becomes a fresh folder of the run.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "screens/picture.h"

namespace screens {

struct Shots {
  int exit_code = -1;
  std::string err;  // what the game said on standard error, and any picture it failed to write
  std::map<std::string, Picture> pictures;
};

// The names of the pictures a script takes, in order.
std::vector<std::string> shotNames(const std::string& script);
Shots playShots(const std::string& script, int seed);

}  // namespace screens
