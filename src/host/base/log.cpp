/*
 * Lines gather in pending_ until takeSinceLast swaps them out, leaving it empty for the next call.
 */
#include "host/base/log.h"

#include <iostream>

namespace host {

void DebugLog::write(const std::string& line) {
  pending_.push_back(line);
  if (verbose_) std::cerr << line << "\n";
}

std::vector<std::string> DebugLog::takeSinceLast() {
  std::vector<std::string> out;
  out.swap(pending_);
  return out;
}

}  // namespace host
