// The crowd sizes and run lengths shared by the benchmarks of the table.
#pragma once
#include <benchmark/benchmark.h>

// Half a second to let everything begin and the first enemies start walking.
constexpr int kWarmUpTicks = 25;
// Eight game seconds: enemies walk in and pile up striking at both barricades.
constexpr int kMeasuredTicks = 400;

// Two game seconds in, where the frames are drawn: enemies walking and striking, the gunner's
// numbers in the air.
constexpr int kIntoTheNight = 100;

// Small crowds take little time, so each figure is the median of a few runs.
constexpr int kRepetitions = 9;

inline void crowdSizes(benchmark::internal::Benchmark* b) {
  b->Arg(50)->Arg(200)->Arg(1000)->Repetitions(kRepetitions)->ReportAggregatesOnly(true);
}
