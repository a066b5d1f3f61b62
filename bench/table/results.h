// What the benchmarks of one run measured, by name ("BM_Tick/1000"): the time per iteration
// in milliseconds and the counters, as the table needs them (the median of repeated ones).
#pragma once
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

struct Measured {
  double ms = 0;
  std::map<std::string, double> counters;
  std::string label;
};

// Collects every run and tells stderr how far the run has got.
class Results : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;

  // Null when the benchmark did not run or was skipped (its reason is in skipped()).
  const Measured* find(const std::string& name) const;
  std::optional<double> ms(const std::string& name) const;
  std::optional<double> counter(const std::string& name, const std::string& counter) const;
  std::string skipped(const std::string& name) const;

 private:
  std::map<std::string, Measured> measured_;
  std::map<std::string, std::string> skipped_;
};
