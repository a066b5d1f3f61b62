// A screenshot of a crowded night as the scenario runner's `shot` takes it: the frame drawn
// by the software renderer and written as a PNG.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "battle_crowd.h"
#include "bench_crowds.h"
#include "host/backend/headless_backend.h"

namespace {

constexpr int kShots = 20;

void BM_Shot(benchmark::State& state) {
  BattleCrowd crowd(static_cast<int>(state.range(0)));
  crowd.ticks(kIntoTheNight);
  host::HeadlessBackend backend;
  std::filesystem::path png = std::filesystem::temp_directory_path() / ("nightwall_bench_" + std::to_string(getpid()) + ".png");
  std::string error;
  backend.screenshot(crowd.engine(), png.string(), error);  // the sprites are rasterised once
  for (auto _ : state) {
    state.PauseTiming();
    crowd.tick();
    state.ResumeTiming();
    if (!backend.screenshot(crowd.engine(), png.string(), error)) state.SkipWithError(error.c_str());
  }
  state.counters["png_kb"] = static_cast<double>(std::filesystem::file_size(png)) / 1024;
  std::filesystem::remove(png);
}

BENCHMARK(BM_Shot)->Arg(200)->Iterations(kShots)->Unit(benchmark::kMillisecond);

}  // namespace
