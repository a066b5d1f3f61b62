// The debug log: lines the game writes for its developers. Always captured (the scenario
// dump shows them); echoed to stderr when verbose.
#pragma once
#include <string>
#include <vector>

namespace host {

class DebugLog {
 public:
  void write(const std::string& line);
  std::vector<std::string> takeSinceLast();  // lines written since the previous call
  void setVerbose(bool v) { verbose_ = v; }

 private:
  std::vector<std::string> pending_;
  bool verbose_ = false;
};

}  // namespace host
