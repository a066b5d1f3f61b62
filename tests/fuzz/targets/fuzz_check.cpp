/*
 * Does nothing while the condition holds, otherwise prints the message and aborts.
 */
#include "fuzz/targets/fuzz_check.h"

#include <cstdio>
#include <cstdlib>

void fuzzRequire(bool ok, const std::string& what) {
  if (ok) return;
  std::fprintf(stderr, "fuzz contract broken: %s\n", what.c_str());
  std::abort();
}
