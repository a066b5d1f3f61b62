// The program's command line and the scenario runner's exit codes, on the real binary.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/nightwall_process.h"

using test_support::runNightwall;
using test_support::runScript;
using test_support::TempDir;

TEST(CommandLine, BadFlagsAndScriptLinesExitTwoNamingThem) {
  struct Case {
    std::vector<std::string> args;
    std::string script;
    std::string message;
  };
  const Case cases[] = {
      {{"--turbo"}, "", "unknown option \"--turbo\""},
      {{"--headless"}, "", "--headless needs --script"},
      {{"--headless", "--script", "/nonexistent/script.txt"}, "", "/nonexistent/script.txt: cannot be read"},
      {{"--headless", "--script", "-"}, "wait 1\nfly away\n", "line 2: unknown command \"fly\""},
      {{"--headless", "--script", "-"}, "scene Nowhere\n", "line 1: scene: no scene \"Nowhere\""},
      {{"--assets", "/nonexistent/content"}, "", "--assets /nonexistent/content: no such folder"},
      {{"--nights", "3"}, "", "--nights goes with --autoplay"},
      {{"--autoplay", "--nights", "0"}, "", "--nights needs a whole number from 1"},
      {{"--never-buy"}, "", "--never-buy goes with --autoplay"},
      {{"--autoplay", "--headless", "--script", "-"}, "", "--autoplay and --script do not go together"},
      {{"--autoplay", "--scene", "Testbed"}, "", "--autoplay starts at the title scene"},
      {{"--headless", "--script", "-", "--record", "/tmp/run.txt"}, "quit\n", "--record records play in the window"},
      {{"--autoplay", "--headless", "--record", "/nonexistent/folder/run.txt"}, "",
       "--record /nonexistent/folder/run.txt: cannot be written"},
      {{"--autoplay", "--record"}, "", "--record needs a file name"},
  };
  for (const Case& c : cases) {
    auto r = runNightwall(c.args, c.script);
    EXPECT_EQ(r.exit_code, 2) << c.message << "\n" << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

TEST(CommandLine, ActionsThatCannotBeCarriedOutExitThree) {
  TempDir save;
  const char* scripts[] = {
      "press btnNoSuchHandler\n",
      "call noSuchOperation 1 2\n",
      "ad finish\n",
      "ad close\n",
  };
  for (const char* s : scripts) {
    auto r = runScript(s, save.str());
    EXPECT_EQ(r.exit_code, 3) << s << r.err;
    EXPECT_NE(r.err.find("script line 1"), std::string::npos) << r.err;
  }
}

TEST(CommandLine, DumpHasEveryFieldAndQuitStops) {
  TempDir save;
  auto r = runScript("store game_day_num 4\nwait 0.5\ndump\nquit\ndump\n", save.str());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto dumps = r.dumps();
  ASSERT_EQ(dumps.size(), 1u) << "nothing runs after quit";
  const auto& d = dumps[0];
  for (const char* key : {"frame", "real_time", "time_scale", "scene", "game", "main", "store", "objects", "sounds",
                          "log", "ads"})
    EXPECT_TRUE(d.contains(key)) << key;
  EXPECT_EQ(d["frame"], 30);
  EXPECT_DOUBLE_EQ(d["real_time"].get<double>(), 0.5);
  EXPECT_EQ(d["scene"], "Main") << "the implicit start loads the title scene";
  EXPECT_EQ(d["store"]["game_day_num"], 4);
  for (const char* key : {"interstitial_loaded", "rewarded_loaded", "showing", "shown"})
    EXPECT_TRUE(d["ads"].contains(key)) << key;
}

TEST(CommandLine, VersionPrintsTheProgramAndItsVersion) {
  auto r = runNightwall({"--version"});
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_THAT(r.out, ::testing::MatchesRegex("nightwall [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

TEST(CommandLine, LeavingFromTheTitleEndsTheRunLikeQuit) {
  TempDir save;
  auto asked = runScript("press btnQuit 1\ndump\n", save.str()).dumps();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]["objects"]["ui_quit"]["visible"], true) << "the title asks first";
  auto left = runScript("press btnQuit 1\npress btnQuit 2\ndump\n", save.str());
  EXPECT_EQ(left.exit_code, 0) << left.err;
  EXPECT_TRUE(left.dumps().empty()) << "nothing runs after the game has left";
}
