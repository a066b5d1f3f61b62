// The balance report (tools/balance): its runs, CSV, chart, findings, progress and arguments.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/nightwall_process.h"

using test_support::readFile;
using test_support::runProgram;
using test_support::TempDir;

namespace {

const std::string kPython = "/usr/bin/python3";  // Debian's, which has python3-matplotlib

// The tools folder is taken to be a sibling of the assets folder, so the path is built from the
// parent of NIGHTWALL_ASSETS: /src/assets gives /src/tools/balance/balance.py. That macro must not
// end in a slash, or parent_path() would only strip the slash.
std::string balanceTool() {
  return (std::filesystem::path(NIGHTWALL_ASSETS).parent_path() / "tools" / "balance" / "balance.py").string();
}

// Splits on every comma and knows nothing of quotes, so it suits only reports whose cells hold no
// commas. A trailing empty cell is dropped ("a,b," gives two cells), and a blank line still counts
// as a row, with no cells.
std::vector<std::vector<std::string>> csvRows(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    // Python's csv writer ends its lines with "\r\n" by default and getline removes only the "\n";
    // a leftover "\r" would stop the last column from being found by name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> cells;
    std::istringstream in(line);
    for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
    rows.push_back(cells);
  }
  return rows;
}

}  // namespace

TEST(BalanceTool, ReportsBothBotsNightByNightAsTheyPlayed) {
  TempDir out, save;
  std::string csv = (out.path / "balance.csv").string(), png = (out.path / "balance.png").string();
  auto r = runProgram(kPython, {balanceTool(), "--seeds", "2", "--nights", "2", "--jobs", "2", "--binary",
                                NIGHTWALL_BINARY, "--csv", csv, "--chart", png});
  ASSERT_EQ(r.exit_code, 0) << r.err << r.out;
  EXPECT_NE(r.err.find("100%"), std::string::npos) << "the progress bar ends full: " << r.err;
  EXPECT_NE(r.out.find("upgrading: 2 runs of 2 nights"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("never-buy: 2 runs of 2 nights"), std::string::npos) << r.out;
  EXPECT_EQ(readFile(png).substr(0, 8), "\x89PNG\r\n\x1a\n") << "the chart is a PNG";

  auto rows = csvRows(readFile(csv));
  ASSERT_EQ(rows.size(), 1u + 2 * 2 * 2) << "a header and a row per bot, seed and night";
  const std::vector<std::string>& header = rows[0];
  // Cells are found by header name, so the order of the columns is free. An unknown name fails the
  // test but still returns a valid index, which lets the loop below finish.
  auto column = [&](const std::string& name) {
    for (size_t i = 0; i < header.size(); ++i)
      if (header[i] == name) return i;
    ADD_FAILURE() << "no column " << name;
    return size_t{0};
  };
  // The first bot's first seed, night by night, as the bot itself summed it up.
  auto own = test_support::runNightwall(
      {"--autoplay", "--headless", "--nights", "2", "--seed", "1", "--save-dir", save.str()});
  ASSERT_EQ(own.exit_code, 0) << own.err;
  nlohmann::json summary;
  std::istringstream lines(own.out);
  // Other output may surround the summary: the last line that opens with a brace wins.
  for (std::string line; std::getline(lines, line);)
    if (!line.empty() && line[0] == '{') summary = nlohmann::json::parse(line);
  int matched = 0;
  for (size_t i = 1; i < rows.size(); ++i) {
    const auto& row = rows[i];
    if (row[column("bot")] != "upgrading" || row[column("seed")] != "1") continue;
    // The report counts nights from 1 and the array from 0, so night "2" is read from nights[1].
    const nlohmann::json& n = summary["nights"][std::stoi(row[column("night")]) - 1];
    for (const char* key : {"day", "kills", "quota", "wall", "wall_max", "meat", "weapon"})
      EXPECT_EQ(std::stoi(row[column(key)]), n[key].get<int>()) << key;
    EXPECT_EQ(row[column("outcome")], n["outcome"].get<std::string>());
    ++matched;
  }
  // Without this count the loop would pass silently if no row matched the bot and seed; two nights
  // of one seed must give two rows.
  EXPECT_EQ(matched, 2);
}

TEST(BalanceTool, BadArgumentsAreNamed) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--seeds", "0"}, "--seeds: needs a number from 1 up"},
      {{"--nights", "many"}, "--nights: needs a whole number"},
      {{"--binary", "/nonexistent/nightwall"}, "no nightwall program at /nonexistent/nightwall"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {balanceTool()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto r = runProgram(kPython, args);
    EXPECT_EQ(r.exit_code, 2) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}
