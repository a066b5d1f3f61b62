// The fixed tick of a crowded battle against the bare Box2D world with the same bodies.
#include <benchmark/benchmark.h>

#include <chrono>

#include "battle_crowd.h"
#include "bench_crowds.h"
#include "physics_floor.h"

namespace {

void BM_Tick(benchmark::State& state) {
  BattleCrowd crowd(static_cast<int>(state.range(0)));
  crowd.ticks(kWarmUpTicks);
  for (auto _ : state) crowd.tick();
}

// The game runs alongside, untimed, and hands the floor the forces of each tick.
void BM_PhysicsFloor(benchmark::State& state) {
  BattleCrowd crowd(static_cast<int>(state.range(0)));
  crowd.ticks(kWarmUpTicks);
  PhysicsFloor floor(*crowd.engine().scene());
  for (auto _ : state) {
    crowd.tick();
    auto start = std::chrono::steady_clock::now();
    floor.step();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

BENCHMARK(BM_Tick)->Apply(crowdSizes)->Iterations(kMeasuredTicks)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsFloor)->Apply(crowdSizes)->Iterations(kMeasuredTicks)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
