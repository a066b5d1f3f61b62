// The headless binary from a new user's point of view: time from its start to its first frame,
// and its peak memory with a thousand enemies on the battlefield.
#include <benchmark/benchmark.h>

#include <random>
#include <sstream>
#include <string>

#include "headless_process.h"

namespace {

const std::vector<std::string> kHeadless{"--headless", "--script", "-", "--seed", "1"};

void report(benchmark::State& state, const ProcessRun& run, double seconds) {
  if (run.exit_code != 0) state.SkipWithError(("exit code " + std::to_string(run.exit_code)).c_str());
  state.SetIterationTime(seconds);
  state.counters["peak_mb"] = run.peak_resident_mb;
}

// The title scene's first frame, dumped as soon as it has run.
void BM_StartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    ProcessRun run = runHeadless(kHeadless, "frames 1\ndump\n");
    report(state, run, run.seconds_to_first_line);
  }
}

// Starting the program and leaving at once: the least any start costs.
void BM_StartFloor(benchmark::State& state) {
  for (auto _ : state) {
    ProcessRun run = runHeadless({"--help"}, "");
    report(state, run, run.seconds_to_exit);
  }
}

// A thousand enemies of every kind from both edges, one game second of the night.
std::string crowdScript(int enemies) {
  std::ostringstream s;
  s << "store game_teach0 1\nstore game_teach1 1\nscene Game\nwait 2.5\ncall initRole 1\ncall dealDay 0\n"
       "wait 2.2\npress btnTalkClose\n";
  std::mt19937 rng(static_cast<uint32_t>(enemies));
  std::uniform_real_distribution<float> out(2.6f, 6.4f), row(-2.6f, 0);
  for (int i = 0; i < enemies; ++i) {
    bool walks_left = i % 2 == 0;
    float y = row(rng);
    s << "call addEnemy " << i % 6 << ' ' << (walks_left ? out(rng) : -out(rng)) << ' ' << y << ' ' << y - 5 << ' '
      << walks_left << "\n";
  }
  s << "wait 1\ndump\n";
  return s.str();
}

void BM_PeakMemory(benchmark::State& state) {
  std::string script = crowdScript(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    ProcessRun run = runHeadless(kHeadless, script);
    report(state, run, run.seconds_to_exit);
  }
}

BENCHMARK(BM_StartToFirstFrame)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartFloor)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakMemory)->Arg(0)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
