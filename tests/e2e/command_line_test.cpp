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
    // Only part of the error output has to match, so the program is free to print more around the
    // message.
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// Exit code 3 is for scripts that are well formed but hold a line that fails when it is carried
// out, in contrast to the code 2 above. All the cases share one save folder.
TEST(CommandLine, ActionsThatCannotBeCarriedOutExitThree) {
  TempDir save;
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"press btnNoSuchHandler\n", "script line 1: press: no visible button bound to \"btnNoSuchHandler\""},
      {"call noSuchOperation 1 2\n", "script line 1: call: unknown operation \"noSuchOperation\""},
      {"ad finish\n", "script line 1: ad: no ad is on screen"},
      {"ad close\n", "script line 1: ad: no ad is on screen"},
      // Wrong arguments name the argument, whatever the operation would have done with them.
      {"scene Game\nframes 1\ncall addBoss 7 0 0 0 1\n",
       "script line 3: call: addBoss: argument 1 (index) names no template: there is no \"Pre/boss7\""},
      {"scene Game\nframes 1\ncall addEnemy -1 0 0 0 1\n", "call: addEnemy: argument 1 (index) names no template"},
      {"scene Game\nframes 1\ncall addBoss 1 0 0 0 2\n", "call: addBoss: argument 5 must be 0 or 1, not 2"},
      {"scene Game\nframes 1\ncall addRou 2147483648\n",
       "call: addRou: argument 1 must be a whole number from -2147483648 to 2147483647, not 2147483648"},
      {"scene Game\nframes 1\ncall dealDay 0.5\n", "call: dealDay: argument 1 must be a whole number"},
      {"scene Game\nframes 1\ncall addBoss 1\n", "call: addBoss: takes 5 numbers, got 1"},
  };
  for (const Case& c : cases) {
    auto r = runScript(c.script, save.str());
    EXPECT_EQ(r.exit_code, 3) << c.script << r.err;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// A script that is an endless stream of bytes is refused at once, not read for ever.
TEST(CommandLine, EndlessScriptIsRefusedByItsFirstLine) {
  // /dev/zero delivers zero bytes without end and never a newline, so its first line would never
  // be complete. The limit of 4096 bytes is what ends the read; without it this test would hang
  // and not fail.
  TempDir save;
  auto r = runNightwall({"--headless", "--script", "/dev/zero", "--save-dir", save.str()});
  EXPECT_EQ(r.exit_code, 2) << r.err;
  EXPECT_NE(r.err.find("/dev/zero: line 1: longer than 4096 bytes"), std::string::npos) << r.err;
}

TEST(CommandLine, DumpHasEveryFieldAndQuitStops) {
  TempDir save;
  // The script names no scene, so it also covers the implicit start. The second dump stands after
  // quit and must leave no output, which is why exactly one dump is expected.
  auto r = runScript("store game_day_num 4\nwait 0.5\ndump\nquit\ndump\n", save.str());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  auto dumps = r.dumps();
  ASSERT_EQ(dumps.size(), 1u) << "nothing runs after quit";
  const auto& d = dumps[0];
  for (const char* key : {"frame", "real_time", "time_scale", "scene", "game", "main", "store", "objects", "sounds",
                          "log", "ads"})
    EXPECT_TRUE(d.contains(key)) << key;
  // Time advances in fixed steps of a sixtieth of a second: waiting 0.5 seconds makes 30 frames,
  // however fast the machine runs them.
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
  // MatchesRegex has to match the whole output, so anything before the name or after the single
  // newline fails. A version such as 1.2.3 fits, but 1.2 or 1.2.3-beta does not.
  EXPECT_THAT(r.out, ::testing::MatchesRegex("nightwall [0-9]+\\.[0-9]+\\.[0-9]+\n"));
}

TEST(CommandLine, LeavingFromTheTitleEndsTheRunLikeQuit) {
  TempDir save;
  // Two separate runs are needed: the first stops at the question to show that btnQuit 1 only
  // opens ui_quit, and the second goes on with btnQuit 2, after which its dump line must never be
  // reached.
  auto asked = runScript("press btnQuit 1\ndump\n", save.str()).dumps();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]["objects"]["ui_quit"]["visible"], true) << "the title asks first";
  auto left = runScript("press btnQuit 1\npress btnQuit 2\ndump\n", save.str());
  EXPECT_EQ(left.exit_code, 0) << left.err;
  EXPECT_TRUE(left.dumps().empty()) << "nothing runs after the game has left";
}
