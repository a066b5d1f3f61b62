// Scenario scripts and the command line: a bad line or flag is named before anything runs.
#include <gtest/gtest.h>

#include <sstream>

#include "host/scenario/command_line.h"
#include "host/scenario/script.h"

namespace {

TEST(Script, ParsesCommandsAndSkipsCommentsAndBlanks) {
  std::istringstream in("# a night\n\nseed 7\nwait 1.5   # settle\npress btnRoom 3\ncall addEnemy 0 6.4 -1 -6 1\nstick -1 0.5\ndump\n");
  std::string error;
  auto script = host::parseScript(in, error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->size(), 6u);
  EXPECT_EQ((*script)[0].name, "seed");
  EXPECT_EQ((*script)[1].numbers, std::vector<double>{1.5});
  EXPECT_EQ((*script)[1].line, 4);
  EXPECT_EQ((*script)[2].words[0], "btnRoom");
  EXPECT_EQ((*script)[2].numbers, std::vector<double>{3});
  EXPECT_EQ((*script)[3].numbers, (std::vector<double>{0, 6.4, -1, -6, 1}));
}

TEST(Script, BadLinesAreNamedWithTheirNumber) {
  struct Case {
    const char* text;
    const char* message;
  };
  const Case cases[] = {
      {"wait 1\njump 3\n", "line 2: unknown command \"jump\""},
      {"wait\n", "line 1: \"wait\" takes 1 argument(s), got 0"},
      {"wait soon\n", "line 1: \"soon\" is not a number"},
      {"frames 2.5\n", "line 1: \"2.5\" must be a whole number"},
      {"press btnRoom one\n", "line 1: \"one\" is not a number"},
      {"stick 2 0\n", "line 1: stick axis values run from -1 to 1"},
      {"ads banner fill\n", "line 1: ads KIND is rewarded, interstitial or secondary"},
      {"ads rewarded full\n", "line 1: ads STATE is fill or empty"},
      {"ad skip\n", "line 1: \"ad\" takes finish or close"},
      {"store game_day_num 99999999999\n", "line 1: \"99999999999\" must be a whole number"},
      {"seed -4\n", "line 1: a seed is a whole number from 0 up"},
      {"dump now\n", "line 1: \"dump\" takes 0 argument(s), got 1"},
      {"wait -1\n", "line 1: \"wait\" needs a number from 0 up"},
      {"screen 0 720\n", "line 1: a screen size is 1 to 16384 pixels"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    std::string error;
    EXPECT_FALSE(host::parseScript(in, error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(CommandLine, FlagsAndTheirFaults) {
  std::string error;
  auto ok = host::parseCommandLine({"--headless", "--script", "-", "--seed", "12", "--save-dir", "/tmp/x"}, error);
  ASSERT_TRUE(ok) << error;
  EXPECT_TRUE(ok->headless);
  EXPECT_EQ(ok->script, "-");
  EXPECT_EQ(ok->seed.value(), 12u);
  EXPECT_EQ(ok->save_dir, "/tmp/x");

  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--fast"}, "unknown option \"--fast\""},
      {{"--seed"}, "--seed needs a number"},
      {{"--seed", "x7"}, "--seed needs a whole number"},
      {{"--script", "--headless"}, "--script needs a file name"},
      {{"--headless"}, "--headless needs --script"},
      {{"--nights", "3"}, "--nights goes with --autoplay"},
      {{"--autoplay", "--nights", "0"}, "--nights needs a whole number from 1"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(host::parseCommandLine(c.args, error)) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace
