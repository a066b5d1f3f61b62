/*
 * Sorts finished benchmark runs into measured figures and skip reasons, both keyed by name, and
 * answers lookups from them. ms and counter go through find, so an unknown or skipped name gives
 * an empty optional instead of a zero.
 */
#include "results.h"

#include <iostream>

namespace {
// For example, 2500 microseconds become 2.5.
double toMilliseconds(double value, benchmark::TimeUnit unit) {
  switch (unit) {
    case benchmark::kNanosecond: return value / 1e6;
    case benchmark::kMicrosecond: return value / 1e3;
    case benchmark::kMillisecond: return value;
    case benchmark::kSecond: return value * 1e3;
  }
  return value;
}
}  // namespace

bool Results::ReportContext(const Context&) { return true; }

void Results::ReportRuns(const std::vector<Run>& runs) {
  for (const Run& run : runs) {
    // Of a repeated benchmark, the median stands for it.
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
    std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
    if (run.error_occurred) {
      skipped_[name] = run.error_message;
      std::cerr << "  " << name << ": skipped (" << run.error_message << ")\n";
      continue;
    }
    Measured m;
    m.ms = toMilliseconds(run.GetAdjustedRealTime(), run.time_unit);
    for (auto& [key, counter] : run.counters) m.counters[key] = counter.value;
    m.label = run.report_label;
    // Single runs pass the filter above too; a later median of the same name overwrites them.
    measured_[name] = m;
    std::cerr << "  " << name << ": " << m.ms << " ms\n";
  }
}

const Measured* Results::find(const std::string& name) const {
  auto it = measured_.find(name);
  return it == measured_.end() ? nullptr : &it->second;
}

std::optional<double> Results::ms(const std::string& name) const {
  const Measured* m = find(name);
  return m ? std::optional<double>(m->ms) : std::nullopt;
}

std::optional<double> Results::counter(const std::string& name, const std::string& key) const {
  const Measured* m = find(name);
  if (!m) return std::nullopt;
  auto it = m->counters.find(key);
  return it == m->counters.end() ? std::nullopt : std::optional<double>(it->second);
}

// A benchmark that was measured also gives "not run" here, so ask find first.
std::string Results::skipped(const std::string& name) const {
  auto it = skipped_.find(name);
  return it == skipped_.end() ? "not run" : it->second;
}
