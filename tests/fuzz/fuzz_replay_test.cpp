// Every input kept for the fuzz targets (the hand-written seeds, the corpus the fuzzer grew and
// each crash it found, all fixed since) runs through its target without a crash or a broken
// contract.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/targets/fuzz_targets.h"

namespace fs = std::filesystem;

// Test names and messages call a target by its name.
void PrintTo(const NamedFuzzTarget& target, std::ostream* out) { *out << target.name; }

namespace {

std::vector<fs::path> keptInputs(const std::string& kind, const std::string& target) {
  std::vector<fs::path> out;
  fs::path dir = fs::path(NIGHTWALL_FUZZ_INPUTS) / kind / target;
  if (fs::is_directory(dir))
    for (auto& entry : fs::directory_iterator(dir))
      if (entry.is_regular_file()) out.push_back(entry.path());
  std::sort(out.begin(), out.end());
  return out;
}

class FuzzReplay : public ::testing::TestWithParam<NamedFuzzTarget> {};

TEST_P(FuzzReplay, KeptInputsRunClean) {
  const NamedFuzzTarget& target = GetParam();
  std::vector<fs::path> inputs = keptInputs("seeds", target.name);
  ASSERT_FALSE(inputs.empty()) << "no seeds for " << target.name;
  for (const char* kind : {"corpus", "crashes"}) {
    std::vector<fs::path> more = keptInputs(kind, target.name);
    inputs.insert(inputs.end(), more.begin(), more.end());
  }
  for (const fs::path& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // A broken contract aborts the program; the name printed last is the input that did it.
    std::fprintf(stderr, "%s\n", input.c_str());
    EXPECT_EQ(target.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0) << input;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay, ::testing::ValuesIn(kFuzzTargets),
                         [](const ::testing::TestParamInfo<NamedFuzzTarget>& info) { return std::string(info.param.name); });

}  // namespace
