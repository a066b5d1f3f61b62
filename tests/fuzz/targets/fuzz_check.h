// How a fuzz target reports a broken contract: the message on stderr, then abort, which both
// libFuzzer and the replay test see as a failure of the input being run.
#pragma once
#include <string>

// Aborts with what when ok is false.
void fuzzRequire(bool ok, const std::string& what);
