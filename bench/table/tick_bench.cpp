// The fixed tick of a crowded battle against the bare Box2D world with the same bodies. Both are
// timed in the same loop, one step after the other, so that a busy machine weighs on them alike.
#include <benchmark/benchmark.h>

#include <chrono>

#include "battle_crowd.h"
#include "bench_crowds.h"
#include "physics_floor.h"

namespace {

// The game's tick hands the floor its forces (from its last fixed tick), then the floor steps.
void BM_Tick(benchmark::State& state) {
  BattleCrowd crowd(static_cast<int>(state.range(0)));
  crowd.ticks(kWarmUpTicks);
  PhysicsFloor floor(*crowd.engine().scene());
  double floor_seconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    crowd.tick();
    auto between = std::chrono::steady_clock::now();
    floor.step();
    floor_seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - between).count();
    state.SetIterationTime(std::chrono::duration<double>(between - start).count());
  }
  state.counters["floor_ms"] = floor_seconds * 1e3 / static_cast<double>(state.iterations());
}

BENCHMARK(BM_Tick)->Apply(crowdSizes)->Iterations(kMeasuredTicks)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
