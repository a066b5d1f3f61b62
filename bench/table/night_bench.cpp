// A whole night of stored day 30 played headless: game seconds per wall second, against the
// same battle scene by day with nothing on the battlefield.
#include <benchmark/benchmark.h>

#include <chrono>

#include "night_run.h"

namespace {

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Night(benchmark::State& state) {
  for (auto _ : state) {
    // Loading the scene and reaching the day happen in this constructor, before the clock starts,
    // so only the night itself is timed.
    NightRun night(NightRun::Save{});
    auto start = std::chrono::steady_clock::now();
    double game_seconds = night.play();
    double wall = secondsSince(start);
    state.SetIterationTime(wall);
    state.counters["game_seconds"] = game_seconds;
    // 600 game seconds played in 4 wall seconds give a speed of 150.
    state.counters["speed"] = game_seconds / wall;
    state.counters["kills"] = night.kills();
    state.counters["cleared"] = night.cleared();
    state.counters["mean_crowd"] = night.meanCrowd();
    state.counters["largest_crowd"] = night.largestCrowd();
  }
}

void BM_NightFloor(benchmark::State& state) {
  constexpr double kDaySeconds = 60;
  for (auto _ : state) {
    NightRun night(NightRun::Save{});
    auto start = std::chrono::steady_clock::now();
    // The frame count is fixed by the argument, so the game seconds are known beforehand, unlike a
    // night, whose length play() has to return.
    night.idle(kDaySeconds);
    double wall = secondsSince(start);
    state.SetIterationTime(wall);
    state.counters["game_seconds"] = kDaySeconds;
    state.counters["speed"] = kDaySeconds / wall;
  }
}

// Counters are assigned, not summed, so with a single iteration they describe exactly the night
// that was timed.
BENCHMARK(BM_Night)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NightFloor)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
