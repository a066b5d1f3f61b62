// The built-in bot through the real program: its runs, lines and summary, recordings and replays.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "support/autoplay_output.h"
#include "support/nightwall_process.h"

using nlohmann::json;
using test_support::AutoplayOutput;
using test_support::dumpDifferences;
using test_support::NightLine;
using test_support::parseAutoplay;
using test_support::readFile;
using test_support::runNightwall;
using test_support::TempDir;

namespace {

// Plays the bot headless for some nights in save_dir, recording into record when given.
test_support::ProcessResult autoplay(int seed, int nights, const std::string& save_dir, const std::string& record = "",
                                     std::vector<std::string> more = {}) {
  std::vector<std::string> args = {"--autoplay", "--headless", "--nights", std::to_string(nights),
                                   "--seed",     std::to_string(seed), "--save-dir", save_dir};
  // Without a file name the flag is left out altogether, and the run is not recorded.
  if (!record.empty()) args.insert(args.end(), {"--record", record});
  args.insert(args.end(), more.begin(), more.end());
  return runNightwall(args);
}

test_support::ProcessResult replay(const std::string& script, const std::string& save_dir) {
  // The "-" makes the program read its script from standard input, where the text is passed.
  // Nothing else is given, not even a seed, so the script has to carry all that the replay needs.
  return runNightwall({"--headless", "--script", "-", "--save-dir", save_dir}, script);
}

// A save folder with these values stored, as an earlier run would have left them.
void storeInto(const std::string& save_dir, const std::vector<std::pair<std::string, int>>& values) {
  // The values go in through the program's own store command, for example "store game_day_num 8",
  // so the folder has the form that a real run reads.
  std::string script;
  for (auto& [key, value] : values) script += "store " + key + " " + std::to_string(value) + "\n";
  auto r = runNightwall({"--headless", "--script", "-", "--save-dir", save_dir}, script + "quit\n");
  // This ASSERT ends only the helper. The test goes on, but is marked as failed.
  ASSERT_EQ(r.exit_code, 0) << r.err;
}

// Every night line agrees with the dump of the same moment of the replayed run.
void expectLineMatchesDump(const NightLine& n, const json& d) {
  const json& g = d["game"];
  std::string at = "night " + std::to_string(n.night);
  EXPECT_EQ(d["frame"], n.frame) << at;
  // The line gives the time as text. A time rounded to hundredths can be off by 0.005, which the
  // tolerance just covers.
  EXPECT_NEAR(d["real_time"].get<double>(), n.real, 0.006) << at;
  EXPECT_EQ(g["game_day_num"].get<int>() + 1, n.day) << at << ": the HUD shows the day after the nights survived";
  EXPECT_EQ(g["game_kill_num"], n.kills) << at;
  EXPECT_EQ(g["game_enemy_max_num"], n.quota) << at;
  EXPECT_EQ(g["total_base_hp"], n.wall) << at;
  EXPECT_EQ(g["total_base_max_hp"], n.wall_max) << at;
  EXPECT_EQ(g["total_rou"], n.meat) << at;
  EXPECT_EQ(g["game_team_num"], json(n.team)) << at;
  EXPECT_EQ(g["game_weapon_level"], n.weapon) << at;
  // A lost night ends in another state, so the state is compared only for the cleared ones.
  if (n.cleared) {
    EXPECT_EQ(g["day_state_index"], 2) << at << ": cleared, the night's closing bubble";
  }
}

}  // namespace

TEST(AutoplayE2E, TheRecordingReplaysTheRunAndItsLinesAgreeWithTheDumps) {
  // Each replay gets an empty save folder of its own, so its start can come only from the
  // recording and not from what the run left behind.
  TempDir run, again, once_more, files;
  std::string record = (files.path / "run.txt").string();
  auto r = autoplay(11, 3, run.str(), record);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  AutoplayOutput out = parseAutoplay(r.out);
  ASSERT_EQ(out.nights.size(), 3u) << r.out;
  ASSERT_FALSE(out.dump.is_null()) << "a recording run prints its final dump";
  EXPECT_EQ(out.summary["nights_played"], 3);
  EXPECT_EQ(out.summary["nights"].size(), 3u);

  auto rp = replay(readFile(record), again.str());
  ASSERT_EQ(rp.exit_code, 0) << rp.err;
  ASSERT_EQ(rp.dumps().size(), 1u);
  // Compared inside EXPECT_TRUE so that a failure prints just the differing entries and not two
  // whole dumps.
  EXPECT_TRUE(rp.dumps()[0] == out.dump) << "the replay ends as the run did; differs in:"
                                         << dumpDifferences(rp.dumps()[0], out.dump);

  // Replayed once more with a dump at each moment a line was written.
  std::vector<long> frames;
  for (const NightLine& n : out.nights) frames.push_back(n.frame);
  auto sampled = replay(test_support::withDumpsAfter(readFile(record), frames), once_more.str());
  ASSERT_EQ(sampled.exit_code, 0) << sampled.err;
  std::vector<json> dumps = sampled.dumps();
  // One dump for each line, plus the one that the recording already ends with.
  ASSERT_EQ(dumps.size(), frames.size() + 1);
  // The dumps come in the order of the frames asked for, so dump i belongs to line i. The last
  // one, the closing dump, has no line.
  for (size_t i = 0; i < out.nights.size(); ++i) expectLineMatchesDump(out.nights[i], dumps[i]);

  // The summary tells the same: the nights as the lines did, and the last figures seen.
  for (size_t i = 0; i < out.nights.size(); ++i) {
    EXPECT_EQ(out.summary["nights"][i]["wall"], out.nights[i].wall);
    EXPECT_EQ(out.summary["nights"][i]["frame"], out.nights[i].frame);
  }
  const json& g = out.dump["game"];
  EXPECT_EQ(out.summary["last"]["meat"], g["total_rou"]);
  EXPECT_EQ(out.summary["last"]["weapon"], g["game_weapon_level"]);
  EXPECT_EQ(out.summary["last"]["team"], g["game_team_num"]);
  EXPECT_EQ(out.summary["frames"], out.dump["frame"]);
}

TEST(AutoplayE2E, AnotherSeedOrAnotherInputMakesAnotherRun) {
  TempDir a, b, c, files;
  std::string first = (files.path / "first.txt").string(), second = (files.path / "second.txt").string();
  auto one = autoplay(21, 2, a.str(), first);
  auto two = autoplay(22, 2, b.str(), second);
  ASSERT_EQ(one.exit_code, 0) << one.err;
  ASSERT_EQ(two.exit_code, 0) << two.err;
  json dump_one = parseAutoplay(one.out).dump;
  // The nights, the flags and the empty start are the same for both runs, so the seed alone has to
  // make the difference.
  EXPECT_NE(dump_one, parseAutoplay(two.out).dump);
  EXPECT_NE(readFile(first), readFile(second));

  // The same inputs but one: the last push of the stick goes the other way up or down.
  std::string script = readFile(first);
  // The newline in the search text makes sure that "stick" starts a line. It is not part of the
  // command, hence the + 1 below.
  size_t last_stick = script.rfind("\nstick ");
  ASSERT_NE(last_stick, std::string::npos);
  size_t end = script.find('\n', last_stick + 1);
  // Cuts out the command without the newlines around it: with the first at 0 and the next at 12,
  // this takes the 11 characters from 1 on.
  std::istringstream words(script.substr(last_stick + 1, end - last_stick - 1));
  std::string cmd;
  double h = 0, v = 0;
  words >> cmd >> h >> v;
  // The new value differs from the old whatever it was: above 0 becomes -1, while 0 and below
  // becomes 1. So "stick 0.5 1" turns into "stick 0.500000 -1.000000", and the text from the
  // newline on is kept.
  std::string changed = script.substr(0, last_stick + 1) + "stick " + std::to_string(h) + " " +
                        std::to_string(v > 0 ? -1.0 : 1.0) + script.substr(end);
  auto rp = replay(changed, c.str());
  ASSERT_EQ(rp.exit_code, 0) << rp.err;
  ASSERT_EQ(rp.dumps().size(), 1u);
  EXPECT_NE(rp.dumps()[0], dump_one) << "one changed input changes the run";
}

TEST(AutoplayE2E, ClearsTheFirstFiveNightsOnAtLeastNineOfTenSeeds) {
  int cleared = 0;
  std::string report;
  for (int seed = 1; seed <= 10; ++seed) {
    // Each seed starts from an empty folder, or it would carry on from the nights of the seed
    // before.
    TempDir save;
    auto r = autoplay(seed, 5, save.str());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    AutoplayOutput out = parseAutoplay(r.out);
    ASSERT_EQ(out.nights.size(), 5u) << r.out;
    bool all = out.summary["nights_cleared"] == 5;
    // Adds 1 when all five nights were cleared. A run that lost even one night adds nothing.
    cleared += all;
    report += " seed " + std::to_string(seed) + (all ? " cleared" : " lost one") + ";";
  }
  // One seed of the ten may fail, and the report then tells which one it was.
  EXPECT_GE(cleared, 9) << report;
}

TEST(AutoplayE2E, BeatenItRevivesOnceByVideoThenStartsAgainFromTheTitle) {
  TempDir save, again, files;
  // Day 9 with the first gun: far too strong a night for it.
  storeInto(save.str(), {{"game_day_num", 8}, {"game_teach0", 1}, {"game_teach1", 1}, {"first_game", 1}});
  std::string record = (files.path / "beaten.txt").string();
  auto r = autoplay(5, 2, save.str(), record);
  ASSERT_EQ(r.exit_code, 0) << r.err;
  AutoplayOutput out = parseAutoplay(r.out);
  ASSERT_EQ(out.nights.size(), 2u) << r.out;
  for (const NightLine& n : out.nights) {
    EXPECT_FALSE(n.cleared);
    // The stored 8 is shown as day 9. A lost night does not raise it, so the second try is day 9
    // too.
    EXPECT_EQ(n.day, 9) << "the same day again after going back to the title";
    EXPECT_EQ(n.wall, 0);
  }
  // Each visit to the battle: beaten, revived by one video, beaten again.
  EXPECT_EQ(out.summary["defeats"], 4);
  EXPECT_EQ(out.summary["revives"], 2);
  EXPECT_EQ(out.summary["returns_to_title"], 1) << "it stops with the second night's defeat panel up";
  EXPECT_EQ(out.dump["ads"]["shown"]["rewarded"], 2);
  // The two kinds of advertisement are added up because either may be the one shown.
  EXPECT_GE(out.dump["ads"]["shown"]["interstitial"].get<int>() + out.dump["ads"]["shown"]["secondary"].get<int>(), 1)
      << "every second defeat shows an interstitial, which the bot closed";

  std::string script = readFile(record);
  // The replay starts in an empty folder, so without these store lines it would begin on day 1 and
  // not on day 9.
  EXPECT_NE(script.find("store game_day_num 8"), std::string::npos) << "the starting store is recorded";
  EXPECT_NE(script.find("ad finish"), std::string::npos);
  auto rp = replay(script, again.str());
  ASSERT_EQ(rp.exit_code, 0) << rp.err;
  ASSERT_EQ(rp.dumps().size(), 1u);
  EXPECT_TRUE(rp.dumps()[0] == out.dump) << "differs in:" << dumpDifferences(rp.dumps()[0], out.dump);
}

TEST(AutoplayE2E, InTheShelterItUsesWhatIsFreeAndBuysWhatItCanAfford) {
  // A worn wall and meat for seven weapon levels (10 + 20 + ... + 70 = 280) and a recruit.
  const std::vector<std::pair<std::string, int>> start = {
      {"total_rou", 350}, {"total_base_hp", 120}, {"first_game", 1}, {"game_teach0", 1}, {"game_teach1", 1}};
  // Counts the lines that end in the given text. The newline in the search matters: without it
  // "press btnRoom_other 1" would also count "press btnRoom_other 11".
  auto count = [](const std::string& script, const std::string& line) {
    size_t n = 0;
    for (size_t at = script.find(line + "\n"); at != std::string::npos; at = script.find(line + "\n", at + 1)) ++n;
    return n;
  };
  TempDir spender, thrifty, files;
  storeInto(spender.str(), start);
  storeInto(thrifty.str(), start);
  std::string spent_script = (files.path / "spent.txt").string(), kept_script = (files.path / "kept.txt").string();
  auto spent = autoplay(3, 2, spender.str(), spent_script);
  // Same seed, same nights and same start as the run above, so the flag is the only difference
  // between the two.
  auto kept = autoplay(3, 2, thrifty.str(), kept_script, {"--never-buy"});
  ASSERT_EQ(spent.exit_code, 0) << spent.err;
  ASSERT_EQ(kept.exit_code, 0) << kept.err;

  // What costs no meat must be done in both runs, whether or not the bot may buy.
  for (const std::string& script : {readFile(spent_script), readFile(kept_script)}) {
    EXPECT_GE(count(script, "press btnRoom_other 1"), 1u) << "the worn wall is repaired";
    EXPECT_EQ(count(script, "press btnRoom_other 11"), 1u) << "the cleared night's battlefield scavenged, the day after";
    // Two nights were asked for, so two days in the shelter come with them.
    EXPECT_EQ(count(script, "press btnRoom 3"), 2u) << "a search every day";
  }
  std::string s = readFile(spent_script), k = readFile(kept_script);
  EXPECT_EQ(count(s, "press btnWeapon 1"), 7u);
  EXPECT_EQ(count(s, "press btnRoom_other 21"), 1u) << "the survivor recruited with the meat left over";
  EXPECT_EQ(count(k, "press btnWeapon 1"), 0u);
  EXPECT_EQ(count(k, "press btnRoom_other 21"), 0u);
  EXPECT_EQ(count(k, "press btnRoom_other 20"), 2u) << "every survivor declined";

  json paid = parseAutoplay(spent.out).summary["last"], saved = parseAutoplay(kept.out).summary["last"];
  EXPECT_EQ(paid["weapon"], 7);
  // 350 - 280 leaves 70, the recruit takes 50 and the scavenging brings 5, so 25 remain. An eighth
  // level would cost 80 by the same steps, more than the 75 there could be without the recruit.
  EXPECT_EQ(paid["meat"], 350 - 280 - 50 + 5);
  // Adds up all five trades, since the test does not fix which of them the recruit has.
  int members = 0;
  for (int n : paid["team"]) members += n;
  EXPECT_EQ(members, 1);
  EXPECT_EQ(saved["weapon"], 0);
  EXPECT_EQ(saved["meat"], 355) << "the first night's 5 enemies scavenged, nothing spent";
  EXPECT_EQ(saved["team"], json({0, 0, 0, 0, 0}));
  EXPECT_EQ(parseAutoplay(kept.out).summary["never_buy"], true);
}

TEST(AutoplayE2E, CallsAnAirStrikeWhenEnemiesCrowdWhereTheBombsFall) {
  TempDir save, again, files;
  // Two pilots on day 5.
  storeInto(save.str(), {{"game_team_num3", 2}, {"game_day_num", 4}, {"game_weapon_level", 2}, {"first_game", 1},
                         {"game_teach0", 1}, {"game_teach1", 1}});
  std::string record = (files.path / "strikes.txt").string();
  auto r = autoplay(6, 1, save.str(), record);
  ASSERT_EQ(r.exit_code, 0) << r.err;

  // The frames after which the bot pressed the skill button.
  std::vector<long> presses;
  long frame = 0;
  std::istringstream lines(readFile(record));
  for (std::string line; std::getline(lines, line);) {
    // Adds up the frames played so far. After "frames 120" and "frames 30" a press is noted at
    // 150, which is the frame the replay has to stop at for its dump.
    if (line.rfind("frames ", 0) == 0) frame += std::stol(line.substr(7));
    if (line == "press btnSkill 0") presses.push_back(frame);
  }
  ASSERT_GE(presses.size(), 1u);
  // Two pilots give two uses and each press must spend one, so a single press leaves 1. A press
  // that did nothing would be listed in the recording but leave the number too high.
  EXPECT_EQ(parseAutoplay(r.out).dump["game"]["skill_use_num"], 2 - static_cast<int>(presses.size()))
      << "every press a strike: none while the aircraft is still on its way";

  // The recording itself does not show where the enemies stood, so it is replayed with a dump at
  // the moment of each press.
  auto rp = replay(test_support::withDumpsAfter(readFile(record), presses), again.str());
  ASSERT_EQ(rp.exit_code, 0) << rp.err;
  std::vector<json> dumps = rp.dumps();
  // The extra one is the closing dump of the recording, which the loop does not look at.
  ASSERT_EQ(dumps.size(), presses.size() + 1);
  for (size_t i = 0; i < presses.size(); ++i) {
    int in_the_drop = 0;
    for (auto& [path, obj] : dumps[i]["objects"].items()) {
      double x = obj["world"][0].get<double>();
      // Counts enemies on both sides together: x = -3 and x = 4 are both in, x = 1 is not. Objects
      // without a tag give an empty text and are passed over.
      if (obj.value("tag", "") == "enemy" && std::abs(x) > 2.3 && std::abs(x) < 5.6) ++in_the_drop;
    }
    EXPECT_GE(in_the_drop, 3) << "a strike at frame " << presses[i] << " with few enemies where the bombs fall";
  }
}

TEST(AutoplayE2E, KilledHalfwayItCarriesOnFromTheSavedProgress) {
  TempDir save;
  int out_pipe[2];
  ASSERT_EQ(pipe(out_pipe), 0);
  // Starts the program without waiting for it. A thousand nights keep it busy long after the two
  // lines that the test needs.
  pid_t pid = test_support::startNightwall(
      {"--autoplay", "--headless", "--nights", "1000", "--seed", "8", "--save-dir", save.str()}, out_pipe[1]);
  // The parent has to close its own writing end. If it stayed open, fgets would never see the end
  // of the pipe when the program dies early, and the test would hang.
  close(out_pipe[1]);
  // The lines come as the nights end, not at the end of the run: read two, then kill.
  FILE* lines = fdopen(out_pipe[0], "r");
  int seen = 0;
  char buffer[4096];
  // Stops at the second night line or at the end of the pipe, whichever comes first. Other lines
  // are read and dropped.
  while (seen < 2 && std::fgets(buffer, sizeof buffer, lines))
    if (std::string(buffer).rfind("night ", 0) == 0) ++seen;
  ASSERT_EQ(seen, 2);
  // SIGKILL cannot be caught, so the program gets no chance to save on its way out.
  ASSERT_EQ(kill(pid, SIGKILL), 0) << "still running when its lines had come";
  int status = 0;
  // Waits until the process is really gone, so that two programs never use the save folder at
  // once.
  waitpid(pid, &status, 0);
  std::fclose(lines);

  auto r = autoplay(8, 1, save.str());
  ASSERT_EQ(r.exit_code, 0) << r.err;
  AutoplayOutput out = parseAutoplay(r.out);
  ASSERT_EQ(out.nights.size(), 1u);
  // Not an exact day: one of the two nights may have been lost, and the program may have played on
  // before the signal came. Day 2 needs just one cleared night to have been saved.
  EXPECT_GE(out.nights[0].day, 2) << "the nights cleared before the kill stay cleared";
  EXPECT_TRUE(out.nights[0].cleared);
}

TEST(AutoplayE2E, InTheWindowItPlaysTheSameRunAtTheGamesOwnPace) {
  TempDir windowed, headless, files;
  std::string in_window = (files.path / "window.txt").string(), without = (files.path / "headless.txt").string();
  auto start = std::chrono::steady_clock::now();
  auto w = runNightwall({"--autoplay", "--nights", "1", "--seed", "4", "--save-dir", windowed.str(), "--record", in_window});
  // Times the windowed run alone. The headless one comes afterwards because it is not held to any
  // pace.
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  ASSERT_EQ(w.exit_code, 0) << w.err;
  auto h = autoplay(4, 1, headless.str(), without);
  ASSERT_EQ(h.exit_code, 0) << h.err;
  AutoplayOutput out = parseAutoplay(w.out);
  ASSERT_EQ(out.nights.size(), 1u);
  EXPECT_EQ(readFile(in_window), readFile(without)) << "the same moves, frame for frame";
  EXPECT_EQ(out.dump, parseAutoplay(h.out).dump);
  // At 60 frames a second a night that ends at frame 3600 takes 60 s, so the run must last more
  // than 54. There is no upper limit, as a busy machine may be slower.
  EXPECT_GT(seconds, 0.9 * out.nights[0].frame / 60.0) << "a watcher sees it at the game's own pace";
}

TEST(AutoplayE2E, OnAScreenItCannotGetPastItGivesUpAndSaysSo) {
  // A modder's copy of the content whose shelter has no way out into the night.
  TempDir content, save;
  // Works on a copy, so the scene file that the other tests use stays as it is.
  std::filesystem::copy(NIGHTWALL_ASSETS, content.path, std::filesystem::copy_options::recursive);
  std::filesystem::path scene = content.path / "scenes" / "Game.json";
  json game = json::parse(readFile(scene));
  // Searches the objects depth first through their children. It has to be a std::function because
  // the lambda calls itself.
  std::function<bool(json&)> removeLeave = [&](json& objects) {
    for (auto it = objects.begin(); it != objects.end(); ++it) {
      if ((*it).value("name", "") == "btn_leave") {
        // erase makes the iterator unusable, so the search returns at once, and the true result
        // stops the callers' loops too.
        objects.erase(it);
        return true;
      }
      if (it->contains("children") && removeLeave((*it)["children"])) return true;
    }
    return false;
  };
  // If the button were not found, the bot would be playing the unchanged game and the rest would
  // prove nothing.
  ASSERT_TRUE(removeLeave(game["objects"]));
  // The stream is a temporary that is closed at the end of this statement, so the file is complete
  // before the program reads it.
  std::ofstream(scene) << game.dump();

  auto r = runNightwall({"--autoplay", "--headless", "--nights", "1", "--seed", "1", "--save-dir", save.str(),
                         "--assets", content.str()});
  // Giving up is reported through the exit code and the error output, while the summary still goes
  // to the normal output.
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_NE(r.err.find("the bot gave up: no night began or ended in ten minutes of play"), std::string::npos) << r.err;
  EXPECT_EQ(parseAutoplay(r.out).summary["nights_played"], 0) << "the summary still comes";
}

TEST(AutoplayE2E, TheHelpNamesTheBotsFlags) {
  auto r = runNightwall({"--help"});
  EXPECT_EQ(r.exit_code, 0);
  // The value names are part of the search, so the help has to show that --nights and --record
  // take one.
  for (const char* flag : {"--autoplay", "--nights N", "--never-buy", "--record FILE"})
    EXPECT_NE(r.out.find(flag), std::string::npos) << flag;
}
