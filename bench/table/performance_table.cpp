/*
 * Turns the collected benchmark results into a markdown table that sets each figure beside a floor
 * and, where there is one, a target. performanceTable() fills a Table row by row, partly through
 * tickRows() and frameRows(), and renders it at the end, so rows appear in call order. A missing
 * figure still gets a row giving the reason, while a missing floor only blanks the floor and ratio
 * cells. machineLine() is independent of the results and describes the computer they were taken
 * on.
 */
#include "performance_table.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

namespace {

constexpr double kTickRatioTarget = 2.0;
constexpr double kNightSpeedTarget = 150;
constexpr double kCrowdFrameTargetMs = 8;
constexpr double kShotRatioTarget = 1.5;
constexpr double kFirstFrameTargetMs = 250;
constexpr double kPeakMemoryTargetMb = 150;
// These sizes become part of the benchmark names looked up below, such as "BM_Tick/200", so they
// must match the sizes the benchmarks run with. tickRows() also relies on the order: the first is
// the baseline and the third the largest.
const int kCrowds[] = {50, 200, 1000};

std::string fixed(double v, int decimals) {
  // A result too long for the buffer is cut to 63 characters, not written past its end.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return buffer;
}

struct Row {
  std::string what, figure, floor, ratio, target, holds;
};

// Holds the results by reference, so they must outlive the table. Verdicts are worked out as each
// row is added; only their text is stored.
class Table {
 public:
  explicit Table(const Results& r) : r_(r) {}

  // A time against a floor time: ratio = figure / floor; held when `ok` says so.
  void times(const std::string& what, const std::string& name, const std::string& floor_name,
             const std::string& floor_what, const std::string& target, std::function<bool(double, double)> ok) {
    std::optional<double> f = r_.ms(name), fl = r_.ms(floor_name);
    if (!f) return missing(what, name);
    add(what, *f, fl, floor_what, target, ok);
  }
  // A time against a floor time the same benchmark measured (a counter in milliseconds).
  void timeAgainstCounter(const std::string& what, const std::string& name, const std::string& counter,
                          const std::string& floor_what, const std::string& target,
                          std::function<bool(double, double)> ok) {
    std::optional<double> f = r_.ms(name), fl = r_.counter(name, counter);
    if (!f) return missing(what, name);
    add(what, *f, fl, floor_what, target, ok);
  }
  // A speed (game seconds per wall second) against a floor speed: the cost ratio is floor / figure.
  void speed(const std::string& what, const std::string& name, const std::string& floor_name,
             const std::string& floor_what) {
    std::optional<double> f = r_.counter(name, "speed"), fl = r_.counter(floor_name, "speed");
    if (!f) return missing(what, name);
    // The verdict uses the unrounded speed: 149.6 prints as 150x but does not hold. With a floor
    // of 600x, a night at 200x gets a ratio of 3.00.
    Row row{what, fixed(*f, 0) + "x real time", fl ? fixed(*fl, 0) + "x " + floor_what : "-", "-",
            ">= " + fixed(kNightSpeedTarget, 0) + "x", *f >= kNightSpeedTarget ? "yes" : "**no**"};
    if (fl) row.ratio = fixed(*fl / *f, 2);
    rows_.push_back(row);
  }
  void memory(const std::string& what, const std::string& name, const std::string& floor_name,
              const std::string& floor_what) {
    std::optional<double> f = r_.counter(name, "peak_mb"), fl = r_.counter(floor_name, "peak_mb");
    if (!f) return missing(what, name);
    Row row{what, fixed(*f, 1) + " MB", fl ? fixed(*fl, 1) + " MB " + floor_what : "-", "-",
            "<= " + fixed(kPeakMemoryTargetMb, 0) + " MB", *f <= kPeakMemoryTargetMb ? "yes" : "**no**"};
    // More memory is worse, so the figure is on top here, the reverse of speed(): 120 MB over a
    // floor of 80 MB gives 1.50.
    if (fl) row.ratio = fixed(*f / *fl, 2);
    rows_.push_back(row);
  }
  const Results& results() const { return r_; }

  std::string markdown() const {
    std::ostringstream out;
    out << "| Measure | Figure | Floor | Ratio | Target | Holds |\n|---|---|---|---|---|---|\n";
    for (const Row& row : rows_)
      out << "| " << row.what << " | " << row.figure << " | " << row.floor << " | " << row.ratio << " | "
          << row.target << " | " << row.holds << " |\n";
    return out.str();
  }

 private:
  void add(const std::string& what, double f, std::optional<double> fl, const std::string& floor_what,
           const std::string& target, const std::function<bool(double, double)>& ok) {
    Row row{what, fixed(f, 3) + " ms", fl ? fixed(*fl, 3) + " ms " + floor_what : "-", "-", target, "-"};
    if (fl) row.ratio = fixed(f / *fl, 2);
    // An absent floor reaches the check as 0, so a check that divides by it must cope with that. A
    // null check means the row is not judged and keeps its "-".
    if (ok) row.holds = ok(f, fl.value_or(0)) ? "yes" : "**no**";
    rows_.push_back(row);
  }
  void missing(const std::string& what, const std::string& name) {
    rows_.push_back({what, "(" + r_.skipped(name) + ")", "-", "-", "-", "-"});
  }
  const Results& r_;
  std::vector<Row> rows_;
};

void tickRows(Table& t) {
  // Empty when either the tick or its floor was not measured; the check on the largest crowd then
  // fails, having nothing to compare with.
  auto ratioAt = [&](int n) -> std::optional<double> {
    std::string name = "BM_Tick/" + std::to_string(n);
    auto f = t.results().ms(name), fl = t.results().counter(name, "floor_ms");
    return f && fl ? std::optional<double>(*f / *fl) : std::nullopt;
  };
  for (int n : kCrowds) {
    bool largest = n == kCrowds[2];
    std::string target = "<= " + fixed(kTickRatioTarget, 0) + (largest ? ", <= ratio at 50" : "");
    // Only the largest crowd is judged, on two conditions: at most twice the floor, and no worse
    // relative to it than the smallest crowd. A ratio of 1.8 holds if the one at 50 is 1.9, but
    // not if it is 1.6. The lambda captures locals by reference, which works because it is called
    // before this statement ends and is never stored.
    t.timeAgainstCounter("fixed tick, " + std::to_string(n) + " enemies", "BM_Tick/" + std::to_string(n), "floor_ms",
                         "bare Box2D", largest ? target : "-",
                         largest ? std::function<bool(double, double)>([&](double f, double fl) {
                           auto at50 = ratioAt(kCrowds[0]);
                           return f / fl <= kTickRatioTarget && at50 && f / fl <= *at50;
                         })
                                 : nullptr);
  }
}

void frameRows(Table& t, const std::string& kind, const std::string& name) {
  std::string label;
  // The label is taken from the run with no enemies and used for all the rows of this kind;
  // without that run it is left out.
  if (const Measured* m = t.results().find(name + "/0")) label = " (" + m->label + ")";
  for (int n : kCrowds) {
    // The target is an absolute time for one crowd size, so the check ignores the floor, which
    // serves only for the ratio.
    bool judged = kind == "software" && n == 200;
    t.times(kind + " frame" + label + ", " + std::to_string(n) + " enemies", name + "/" + std::to_string(n),
            name + "/0", "no enemies", judged ? "<= " + fixed(kCrowdFrameTargetMs, 0) + " ms" : "-",
            judged ? std::function<bool(double, double)>([](double f, double) { return f <= kCrowdFrameTargetMs; })
                   : nullptr);
  }
}

}  // namespace

std::string performanceTable(const Results& results) {
  Table t(results);
  tickRows(t);
  t.speed("night of stored day 30, headless", "BM_Night", "BM_NightFloor", "same scene by day, empty field");
  frameRows(t, "software", "BM_FrameSoftware");
  t.times("software frame, one thread, 200 enemies", "BM_FrameSoftwareOneThread/200", "BM_FrameSoftwareOneThread/0",
          "no enemies", "-", nullptr);
  frameRows(t, "accelerated", "BM_FrameAccelerated");
  // The floor is the plain software frame with the same crowd, so the ratio shows what the whole
  // shot costs relative to drawing: 12 ms against 8 ms is 1.50 and just holds. The test for a
  // positive floor makes the row fail when that frame was not measured.
  t.times("shot (PNG), 200 enemies", "BM_Shot/200", "BM_FrameSoftware/200", "the frame",
          "<= " + fixed(kShotRatioTarget, 1) + "x the frame",
          [](double f, double fl) { return fl > 0 && f / fl <= kShotRatioTarget; });
  t.times("start to first frame", "BM_StartToFirstFrame", "BM_StartFloor", "--help",
          "<= " + fixed(kFirstFrameTargetMs, 0) + " ms", [](double f, double) { return f <= kFirstFrameTargetMs; });
  t.memory("peak memory, 1000 enemies", "BM_PeakMemory/1000", "BM_PeakMemory/0", "no enemies");
  return t.markdown();
}

std::string machineLine() {
  std::string cpu = "unknown processor";
  std::ifstream info("/proc/cpuinfo");
  for (std::string line; std::getline(info, line);)
    if (line.rfind("model name", 0) == 0) {
      // Skips the colon and the space after it. Where no line starts with "model name", the
      // default text stays.
      cpu = line.substr(line.find(':') + 2);
      break;
    }
  long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGE_SIZE);
  utsname un{};
  uname(&un);
  std::ostringstream out;
  out << cpu << ", " << std::thread::hardware_concurrency() << " hardware threads, "
      << fixed(static_cast<double>(pages) * page / (1u << 30), 0) << " GB, " << un.sysname << " " << un.release;
  return out.str();
}
