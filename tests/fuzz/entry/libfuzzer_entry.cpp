// The libFuzzer entry of one fuzz target, named when the program is built
// (NIGHTWALL_FUZZ_TARGET=fuzzScript, ...).
#include "fuzz/targets/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return NIGHTWALL_FUZZ_TARGET(data, size); }
