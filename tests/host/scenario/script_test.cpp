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
  // Arguments are split by kind: the button name goes to words and the 3 to numbers, so numbers
  // starts at index 0 even after a word.
  EXPECT_EQ((*script)[2].words[0], "btnRoom");
  EXPECT_EQ((*script)[2].numbers, std::vector<double>{3});
  EXPECT_EQ((*script)[3].numbers, (std::vector<double>{0, 6.4, -1, -6, 1}));
}

TEST(Script, BadLinesAreNamedWithTheirNumber) {
  struct Case {
    // A std::string rather than a C string, because one row contains zero bytes that would
    // otherwise cut the text short.
    std::string text;
    std::string message;
  };
  // Twenty megabytes without a line end: the parser has to report the 4096 byte limit even though
  // no newline ever comes.
  const std::string endless_word(20 * 1024 * 1024, 'x');
  // Longer than the 40 characters a message quotes, so the expected text ends in dots after the
  // fortieth.
  const std::string long_name(300, 'q');
  const Case cases[] = {
      {"wait 1\njump 3\n", "line 2: unknown command \"jump\""},
      {"wait\n", "line 1: \"wait\" takes 1 argument(s), got 0"},
      {"wait soon\n", "line 1: \"soon\" is not a decimal number"},
      {"frames 2.5\n", "line 1: \"2.5\" must be a whole number"},
      {"press btnRoom one\n", "line 1: \"one\" is not a decimal number"},
      {"stick 2 0\n", "line 1: stick axis values run from -1 to 1"},
      {"ads banner fill\n", "line 1: ads KIND is rewarded, interstitial or secondary"},
      {"ads rewarded full\n", "line 1: ads STATE is fill or empty"},
      {"ad skip\n", "line 1: \"ad\" takes finish or close"},
      {"store game_day_num 99999999999\n", "line 1: \"99999999999\" must be a whole number"},
      {"seed -4\n", "line 1: a seed is a whole number from 0 up"},
      {"dump now\n", "line 1: \"dump\" takes 0 argument(s), got 1"},
      {"wait -1\n", "line 1: \"wait\" needs a number from 0 up"},
      {"screen 0 720\n", "line 1: a screen size is 1 to 16384 pixels"},
      // Numbers are decimal: no other notation slips through as some other value.
      {"wait 0x10\n", "line 1: \"0x10\" is not a decimal number"},
      {"wait 1e3\n", "line 1: \"1e3\" is not a decimal number"},
      {"wait inf\n", "line 1: \"inf\" is not a decimal number"},
      {"call addRou nan\n", "line 1: \"nan\" is not a decimal number"},
      {"wait 1.2.3\n", "line 1: \"1.2.3\" is not a decimal number"},
      {"wait -\n", "line 1: \"-\" is not a decimal number"},
      {"wait 0,5\n", "line 1: \"0,5\" is not a decimal number"},
      // The seed the command line would refuse is refused here too, not clamped.
      {"seed 18446744073709551616\n", "line 1: a seed is a whole number from 0 up to 18446744073709551615"},
      {"seed +3\n", "line 1: a seed is a whole number from 0 up"},
      // A wait is an hour at most.
      {"wait 3600.5\n", "line 1: \"wait\" needs a number from 0 up to 3600 seconds"},
      {"wait 5184000\n", "line 1: \"wait\" needs a number from 0 up to 3600 seconds"},
      {"frames 216001\n", "line 1: \"frames\" needs a number from 0 up to 216000"},
      // A long or strange word is shown by a short, visible prefix.
      {"wait 1\n" + long_name + "\n", "line 2: unknown command \"" + std::string(40, 'q') + "\"..."},
      {std::string("fly\x1b[2J\x01\n"), "line 1: unknown command \"fly\\x1B[2J\\x01\""},
      {"ads re" + std::string(100, '\0') + "warded empty\n", "line 1: ads KIND is rewarded, interstitial or secondary, not \"re\\x00"},
      // A line without an end is refused once it is too long to be a command.
      {"dump\n" + endless_word, "line 2: longer than 4096 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::istringstream in(c.text);
    std::string error;
    EXPECT_FALSE(host::parseScript(in, error));
    // The expected text need only occur somewhere in the error, so rows may give just the start of
    // a longer message.
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    // The row with 100 zero bytes shows why this matters: written as \x00 they would take 400
    // characters if the word were quoted whole.
    EXPECT_LT(error.size(), 200u) << "a message quotes a short prefix only";
  }
}

TEST(Script, DecimalNumbersAndTheLimitsThemselvesAreAccepted) {
  // The largest accepted values sit next to the refused ones of the test above: 3600 against
  // 3600.5, 216000 against 216001, and a seed one below 18446744073709551616. The last line is 4 +
  // 4092 = 4096 bytes without its newline, exactly the longest allowed.
  std::istringstream in("wait 3600\nframes 216000\nwait +.5\nwait 2.\nwait 0\nseed 18446744073709551615\n"
                        "store total_rou -2147483648\ncall addRou -0012.50\n" +
                        std::string("dump") + std::string(4092, ' ') + "\n");
  std::string error;
  auto script = host::parseScript(in, error);
  ASSERT_TRUE(script) << error;
  // Nine entries show that no line was dropped. The seed at index 5 is checked only for being
  // accepted, as a double cannot hold its value exactly.
  ASSERT_EQ(script->size(), 9u);
  EXPECT_EQ((*script)[0].numbers, std::vector<double>{3600});
  EXPECT_EQ((*script)[1].numbers, std::vector<double>{216000});
  EXPECT_EQ((*script)[2].numbers, std::vector<double>{0.5});
  EXPECT_EQ((*script)[3].numbers, std::vector<double>{2});
  EXPECT_EQ((*script)[6].numbers, std::vector<double>{-2147483648.0});
  // Leading zeros do not change the base: -0012.50 is read as the decimal -12.5.
  EXPECT_EQ((*script)[7].numbers, std::vector<double>{-12.5});
  EXPECT_EQ((*script)[8].name, "dump");
}

TEST(CommandLine, FlagsAndTheirFaults) {
  std::string error;
  // A lone "-" is taken as the value of --script although it starts with a dash. In the cases
  // below "--headless" in the same place is refused, so a forgotten value does not swallow the
  // next flag.
  auto ok = host::parseCommandLine({"--headless", "--script", "-", "--seed", "12", "--save-dir", "/tmp/x"}, error);
  ASSERT_TRUE(ok) << error;
  EXPECT_TRUE(ok->headless);
  EXPECT_EQ(ok->script, "-");
  EXPECT_EQ(ok->seed.value(), 12u);
  EXPECT_EQ(ok->save_dir, "/tmp/x");

  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // The rows cover unknown flags, missing or malformed values, and flags that need a partner:
  // --headless without --script, and --nights without --autoplay.
  const Case cases[] = {
      {{"--fast"}, "unknown option \"--fast\""},
      {{"--seed"}, "--seed needs a number"},
      {{"--seed", "x7"}, "--seed needs a whole number"},
      {{"--script", "--headless"}, "--script needs a file name"},
      {{"--headless"}, "--headless needs --script"},
      {{"--nights", "3"}, "--nights goes with --autoplay"},
      {{"--autoplay", "--nights", "0"}, "--nights needs a whole number from 1"},
      {{"--seed", "18446744073709551616"}, "--seed needs a whole number from 0 to 18446744073709551615"},
      {{"--seed", "0x10"}, "--seed needs a whole number"},
      {{std::string(500, '-')}, "unknown option \"" + std::string(40, '-') + "\"..."},
  };
  for (const Case& c : cases) {
    // The same error string serves all rows, so each failing call has to replace the text left by
    // the one before.
    EXPECT_FALSE(host::parseCommandLine(c.args, error)) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace
