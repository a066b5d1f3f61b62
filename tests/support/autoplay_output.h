// Reading an autoplay run back: its night lines, the recording's final dump and the summary
// on standard output; and a recorded script with dumps put in after chosen frames, so a
// replay shows the state at the moments the bot wrote its lines.
#pragma once
#include <array>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace test_support {

struct NightLine {
  int night = 0, day = 0;
  bool cleared = false;
  int kills = 0, quota = 0, wall = 0, wall_max = 0, meat = 0, weapon = 0;
  std::array<int, 5> team{};
  double real = 0, game = 0;
  long frame = 0;
};

struct AutoplayOutput {
  std::vector<NightLine> nights;
  nlohmann::json dump;     // the recording's final dump (when recording)
  nlohmann::json summary;  // the last line
};

inline AutoplayOutput parseAutoplay(const std::string& out) {
  static const std::regex night(
      "night ([0-9]+): day ([0-9]+) (cleared|lost), kills ([0-9]+)/([0-9]+), wall ([0-9]+)/([0-9]+), meat ([0-9]+), "
      "team ([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+) ([0-9]+), weapon ([0-9]+), real ([0-9.]+) s, game ([0-9.]+) s, "
      "frame ([0-9]+)");
  AutoplayOutput r;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_match(line, m, night)) {
      NightLine n;
      n.night = std::stoi(m[1]);
      n.day = std::stoi(m[2]);
      n.cleared = m[3] == "cleared";
      n.kills = std::stoi(m[4]);
      n.quota = std::stoi(m[5]);
      n.wall = std::stoi(m[6]);
      n.wall_max = std::stoi(m[7]);
      n.meat = std::stoi(m[8]);
      for (int i = 0; i < 5; ++i) n.team[i] = std::stoi(m[9 + i]);
      n.weapon = std::stoi(m[14]);
      n.real = std::stod(m[15]);
      n.game = std::stod(m[16]);
      n.frame = std::stol(m[17]);
      r.nights.push_back(n);
    } else if (!line.empty() && line[0] == '{') {
      nlohmann::json j = nlohmann::json::parse(line);
      (j.contains("objects") ? r.dump : r.summary) = j;
    }
  }
  return r;
}

// The script with a `dump` after each of the given frame counts (the frames of its `frames`
// lines are split where needed); the dump comes before anything else done at that moment.
inline std::string withDumpsAfter(const std::string& script, std::vector<long> at) {
  std::istringstream in(script);
  std::ostringstream out;
  long frame = 0;
  size_t next = 0;
  auto dumpsDue = [&]() {
    for (; next < at.size() && at[next] == frame; ++next) out << "dump\n";
  };
  dumpsDue();
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string cmd;
    long n = 0;
    if (!(words >> cmd && cmd == "frames" && words >> n)) {
      out << line << "\n";
      continue;
    }
    while (n > 0) {
      long step = next < at.size() && at[next] - frame <= n ? at[next] - frame : n;
      out << "frames " << step << "\n";
      frame += step;
      n -= step;
      dumpsDue();
    }
  }
  return out.str();
}

// The top-level keys, and the objects, in which two dumps differ: a readable failure.
inline std::string dumpDifferences(const nlohmann::json& a, const nlohmann::json& b) {
  std::string out;
  for (auto& [key, value] : a.items()) {
    if (b.contains(key) && b[key] == value) continue;
    out += " " + key;
    if (key == "objects" && b.contains(key))
      for (auto& [path, obj] : value.items())
        if (!b[key].contains(path) || b[key][path] != obj) {
          out += "(" + path + " ...)";
          break;
        }
  }
  return out.empty() ? " none" : out;
}

}  // namespace test_support
