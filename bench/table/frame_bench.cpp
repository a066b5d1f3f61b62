// One frame of a crowded night drawn at 1280x720: by the software renderer (every screenshot,
// every machine without a GPU driver) and by an accelerated renderer where there is one. The
// same frame with no enemies is the floor.
#include <benchmark/benchmark.h>

#include <chrono>

#include "battle_crowd.h"
#include "bench_crowds.h"
#include "frame_target.h"

namespace {

constexpr int kFrames = 60;

void drawFrames(benchmark::State& state, FrameTarget::Kind kind, int raster_threads = 0) {
  FrameTarget target(kind, raster_threads);
  if (!target.ready()) {
    state.SkipWithError(("no renderer: " + target.why()).c_str());
    return;
  }
  BattleCrowd crowd(static_cast<int>(state.range(0)));
  crowd.ticks(kIntoTheNight);
  target.draw(crowd.engine());  // the sprites are rasterised once
  for (auto _ : state) {
    crowd.tick();
    auto start = std::chrono::steady_clock::now();
    target.draw(crowd.engine());
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetLabel(target.name());
}

void BM_FrameSoftware(benchmark::State& state) { drawFrames(state, FrameTarget::Kind::Software); }
void BM_FrameAccelerated(benchmark::State& state) { drawFrames(state, FrameTarget::Kind::Accelerated); }
// The software frame with all its sprites drawn by the one thread that runs the game.
void BM_FrameSoftwareOneThread(benchmark::State& state) { drawFrames(state, FrameTarget::Kind::Software, 1); }

BENCHMARK(BM_FrameSoftware)->Arg(0)->Apply(crowdSizes)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameSoftwareOneThread)->Arg(0)->Arg(200)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_FrameAccelerated)->Arg(0)->Apply(crowdSizes)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
