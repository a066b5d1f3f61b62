// The shelter by day: when it opens and which services it offers, the timed tasks and their
// results, scavenging and recruiting with their prices.
#include <algorithm>

#include "support/core_fixture.h"

namespace {

// With first_game at 0 the shelter would hide the repair button, so tests that need it start from
// a later visit.
const std::map<std::string, int> kVisitedBefore{{"game_teach0", 1}, {"game_teach1", 1}, {"first_game", 1}};

}  // namespace

class ShelterTest : public CoreTest {
 protected:
  // The day of a player who has been in the shelter before, the shelter open.
  Game& openShelter(const std::map<std::string, int>& saved = {}) {
    // The test's own values come second, so they win over the defaults for the same key. Both must
    // be in the store before startGame loads the scene.
    store(kVisitedBefore);
    store(saved);
    Game& g = startGame();
    reachDay();
    g.openRoom();
    return g;
  }
  bool offered(const std::string& button) { return visible("ui_room/" + button); }
  bool taskRunning() { return game().other2_layer->childByName("ui_doing") != nullptr; }
};

TEST_F(ShelterTest, OpensOnlyByDayAndLogsEveryTouch) {
  Game& g = startGame();
  // Drops what was logged while starting, so the comparison at the end sees the lines of the five
  // openRoom calls alone. The refused calls log their state too.
  engine().log().takeSinceLast();
  for (int state : {10, 0, 1, 2}) {
    g.day_state_index = state;
    g.openRoom();
    EXPECT_FALSE(visible("ui_room"));
  }
  // stored() returns -12345 for a key that was never written, so this shows that the refused calls
  // did not record a visit.
  EXPECT_EQ(stored("first_game"), -12345) << "a shut door is no first visit";
  g.day_state_index = 11;
  g.openRoom();
  EXPECT_TRUE(visible("ui_room"));
  EXPECT_TRUE(visible("btn_role"));
  EXPECT_TRUE(visible("img_rou_num"));
  EXPECT_EQ(engine().log().takeSinceLast(),
            (std::vector<std::string>{"day_state_index = 10", "day_state_index = 0", "day_state_index = 1",
                                      "day_state_index = 2", "day_state_index = 11"}));
}

// openRoom decides the offer from the old first_game and then sets it to 1, so a first visit hides
// btn_xiu and btn_dasao even after a cleared night. Each case has to set first_game again because
// the case before left it at 1.
TEST_F(ShelterTest, ServicesOfferedByTheFirstVisitEverAndByAClearedNight) {
  struct Case {
    int first_game;
    bool night_cleared;
    bool repair, scavenge;
  } cases[] = {{0, false, false, false}, {0, true, false, false}, {1, false, true, false}, {1, true, true, true}};
  Game& g = startGame();
  g.day_state_index = 11;
  for (const Case& c : cases) {
    SCOPED_TRACE("first_game " + std::to_string(c.first_game) + (c.night_cleared ? ", night cleared" : ""));
    Game::first_game = c.first_game;
    g.can_game_sao = c.night_cleared;
    g.openRoom();
    EXPECT_EQ(offered("btn_xiu"), c.repair);
    EXPECT_EQ(offered("btn_dasao"), c.scavenge);
    EXPECT_TRUE(offered("btn_lvup"));
    EXPECT_TRUE(offered("btn_search"));
    EXPECT_EQ(Game::first_game, 1);
    EXPECT_EQ(stored("first_game"), 1);
  }
}

TEST_F(ShelterTest, ScavengingNeedsANightClearedInThisVisit) {
  // Saved progress from many nights ago is no night cleared in this scene.
  Game& g = openShelter({{"game_day_num", 6}});
  EXPECT_FALSE(offered("btn_dasao"));
  g.btnRoom(0);
  // 2.2 seconds are 132 frames, a little more than the 125 that reachNight allows for the banner
  // to pass.
  seconds(2.2);
  g.btnTalkClose();
  // Raising both the added and the killed count to the maximum ends the night as cleared without a
  // fight; 1.2 seconds later the state is 2.
  g.game_enemy_add_num = g.game_enemy_max_num;
  g.game_kill_num = g.game_enemy_max_num;
  seconds(1.2);
  ASSERT_EQ(g.day_state_index, 2);
  g.btnTalkClose();
  reachDay();
  g.openRoom();
  EXPECT_TRUE(offered("btn_dasao"));
}

TEST_F(ShelterTest, EachServiceOncePerOpening) {
  Game& g = openShelter({{"total_base_hp", 100}});
  g.can_game_sao = true;
  g.openRoom();
  // btnRoom(1) and btnRoom(4) open a panel, and btnRoom_other(1) and (11) start the task from it.
  // The search, btnRoom(3), has no panel before it and starts at once.
  g.btnRoom(1);
  g.btnRoom_other(1);
  g.btnRoom(4);
  g.btnRoom_other(11);
  g.btnRoom(3);
  // The three tasks were started without waiting in between, so one wait just over 1.5 seconds
  // covers them all.
  seconds(1.6);
  g.btnRoom_other(20);  // the survivor is declined
  for (const char* used : {"btn_xiu", "btn_dasao", "btn_search"}) EXPECT_FALSE(offered(used)) << used;
  EXPECT_TRUE(offered("btn_lvup"));
  // Opening the shelter again restores the used services; btn_dasao also needs can_game_sao, which
  // is still true.
  g.openRoom();
  for (const char* again : {"btn_xiu", "btn_dasao", "btn_search", "btn_lvup"}) EXPECT_TRUE(offered(again)) << again;
}

TEST_F(ShelterTest, TasksApplyAfterOneAndAHalfGameSecondsAndHoldWhilePaused) {
  Game& g = openShelter({{"total_base_hp", 100}});
  g.btnRoom(1);
  EXPECT_TRUE(visible("ui_room_xiu"));
  g.btnRoom_other(1);
  EXPECT_FALSE(visible("ui_room_xiu"));
  ASSERT_TRUE(taskRunning());
  EXPECT_EQ(at("other2_layer/ui_doing/img").getComponent<host::Image>()->sprite, "game/img_ing_xiu");
  // This is 84 frames, six short of the 90 that make up one and a half seconds.
  seconds(1.4);
  EXPECT_EQ(Game::total_base_hp, 100);
  host::clock().setTimeScale(0);
  seconds(3);
  EXPECT_EQ(Game::total_base_hp, 100) << "a paused game holds the task";
  EXPECT_TRUE(taskRunning());
  host::clock().setTimeScale(1);
  // Nine more frames bring the running time to 93, past the limit of 90. Had the paused 3 seconds
  // counted, the repair would have shown in the check before.
  seconds(0.15);
  EXPECT_EQ(Game::total_base_hp, 150);
  EXPECT_EQ(stored("total_base_hp"), 150);
  EXPECT_FALSE(offered("btn_xiu"));
  // A destroyed object can stay among its parent's children for a while, so the overlay is looked
  // up a frame after the result.
  frames(1);
  EXPECT_FALSE(taskRunning());
}

TEST_F(ShelterTest, TaskPicturesAndResults) {
  struct Case {
    int index;
    const char* picture;
  } cases[] = {{0, "game/img_ing_xiu"},     {1, "game/img_ing_xiu"},   {10, "game/img_ing_sao"},
               {11, "game/img_ing_sao"},    {20, "game/img_ing_search"}, {21, "game/img_ing_search"},
               {7, "game/img_ing_xiu"}};  // an index of no task keeps the template's picture
  Game& g = openShelter();
  for (const Case& c : cases) {
    g.addDoingLayer(c.index);
    host::SceneObject& overlay = *g.other2_layer->children().back();
    EXPECT_EQ(overlay.find("img")->getComponent<host::Image>()->sprite, c.picture) << "task " << c.index;
    // Destroying the overlay after its picture is checked keeps this task from reaching its
    // result, and the frame clears it away before the next case adds its own.
    overlay.destroy();
    frames(1);
  }

  // Repair at full strength still runs and uses the service up.
  g.addDoingLayer(0);
  seconds(1.6);
  // A repair adds 50, but the sum is held at the maximum, so the value stays 200.
  EXPECT_EQ(Game::total_base_hp, 200);
  EXPECT_FALSE(offered("btn_xiu"));
}

// Each hound adds ten percent to the night's count, and a fraction is dropped: 5 with one hound
// makes 5.5 and yields 5, 15 with two makes 18, and 30 with five makes 45.
TEST_F(ShelterTest, ScavengeYieldsTheNightsEnemiesWithTheHoundBonus) {
  struct Case {
    int days, hounds;
    int yield;
    const char* bonus;
  } cases[] = {{2, 2, 18, "獵犬加成 +20%"}, {0, 1, 5, "獵犬加成 +10%"}, {0, 0, 5, "獵犬加成 +0%"}, {5, 5, 45, "獵犬加成 +50%"}};
  Game& g = openShelter();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hounds) + " hounds");
    Game::game_day_num = c.days;
    Game::game_team_num[2] = c.hounds;
    // Comes after the day and the team are set, so that the scene is set up from the new values
    // before btnRoom(4) works out the yield.
    g.initRole(0);
    // Meat carries over between cases, so the gain is measured from the total before the task.
    const int meat = Game::total_rou;
    g.btnRoom(4);
    EXPECT_TRUE(visible("ui_room_sao"));
    EXPECT_EQ(g.game_sao_num, c.yield);
    EXPECT_EQ(textAt("ui_room_sao/img1/txt"), "+" + std::to_string(c.yield));
    EXPECT_EQ(textAt("ui_room_sao/txt0"), c.bonus);
    g.btnRoom_other(11);
    EXPECT_FALSE(visible("ui_room_sao"));
    seconds(1.6);
    EXPECT_EQ(Game::total_rou, meat + c.yield);
    EXPECT_EQ(dialogTexts(), std::vector<std::string>{"+ " + std::to_string(c.yield)});
    // Closes the reward dialog, since dialogTexts in the next case must hold one line alone.
    engine().press(at("other2_layer/ts_layer_get/btn_close"));
    frames(1);
  }
  g.btnRoom(4);
  g.btnRoom_other(10);
  EXPECT_FALSE(visible("ui_room_sao"));
}

// If the five types are equally likely, 60 searches miss a given one about 1.5 times in a million,
// and the fixture's fixed seed keeps the draws the same from run to run.
TEST_F(ShelterTest, SearchFindsOneOfTheFiveMemberTypesAtRandom) {
  Game& g = openShelter();
  std::vector<int> found(5, 0);
  for (int search = 0; search < 60; ++search) {
    g.btnRoom(3);
    seconds(1.55);
    ASSERT_TRUE(visible("ui_room_search"));
    const int i = g.search_team_index;
    // Must stop the test on a bad value, because i indexes found and TEAM_NAME right below.
    ASSERT_TRUE(i >= 0 && i < 5) << i;
    ++found[i];
    EXPECT_EQ(textAt("ui_room_search/txt_name"), Game::TEAM_NAME[i]);
    EXPECT_EQ(at("ui_room_search/img_head").getComponent<host::Image>()->sprite, "game/img_head" + std::to_string(i));
    EXPECT_EQ(textAt("ui_room_search/txt_info"), g.dealTeam_info(0, i));
  }
  EXPECT_TRUE(std::all_of(found.begin(), found.end(), [](int n) { return n > 0; })) << "every type turns up";
}

TEST_F(ShelterTest, RecruitingCostsFiftyMeatExactlyEnoughSucceeds) {
  struct Case {
    int meat;
    bool joins;
  } cases[] = {{50, true}, {49, false}, {120, true}};
  Game& g = openShelter();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.meat) + " meat");
    g.openRoom();
    // addRou takes a difference, so this sets the total to c.meat whatever the last case left. The
    // 50 case ends at 0, so 49 is added; the refused case keeps 49, so 71 is added to reach 120.
    g.addRou(c.meat - Game::total_rou);
    // The find is set by hand, and the panel shown, because a real search would pick its type at
    // random.
    g.search_team_index = 2;
    g.ui_room_search->setActive(true);
    const int hounds = Game::game_team_num[2];
    g.btnRoom_other(21);
    EXPECT_EQ(Game::total_rou, c.joins ? c.meat - 50 : c.meat);
    EXPECT_EQ(Game::game_team_num[2], c.joins ? hounds + 1 : hounds);
    // A refusal writes nothing, so the key keeps its earlier value. The 49 case follows a success
    // and expects the hound stored there; the fallback would apply only if none had ever been
    // stored.
    EXPECT_EQ(stored("game_team_num2"), c.joins ? hounds + 1 : (hounds == 0 ? -12345 : hounds));
    EXPECT_EQ(visible("ui_room_search"), !c.joins);
    EXPECT_EQ(offered("btn_search"), !c.joins);
    EXPECT_EQ(dialogTexts(), std::vector<std::string>{c.joins ? "獵犬 加入队伍" : "數量不夠"});
    for (auto& dialog : g.other2_layer->children()) dialog->destroy();
    frames(1);
  }
}

// Each member of type 0 adds 20 to a wall maximum of 200, so the saved one gives 220. Raising the
// count to 3 takes effect when btnRoom(0) starts the night: 200 + 60 = 260. The current strength
// does not rise with it, hence "200/260".
TEST_F(ShelterTest, LeavingStartsTheNightWithTheTeamRecruitedToday) {
  Game& g = openShelter({{"game_team_num0", 1}, {"game_team_num3", 1}, {"game_team_num4", 2}});
  EXPECT_EQ(Game::total_base_max_hp, 220);
  Game::game_team_num[0] = 3;
  g.game_kill_num = 4;
  engine().log().takeSinceLast();
  g.btnRoom(0);
  EXPECT_FALSE(visible("ui_room"));
  EXPECT_EQ(engine().log().takeSinceLast(), std::vector<std::string>{"room = 0"});
  EXPECT_EQ(g.day_state_index, 0);
  EXPECT_EQ(g.game_kill_num, 0);
  EXPECT_EQ(Game::total_base_max_hp, 260);
  EXPECT_EQ(textAt("txt_hp"), "200/260") << "the wall display shows the night's maximum";
  EXPECT_FALSE(visible("btn_role"));
  // The team now has 3, 1 and 2 members of types 0, 3 and 4, so "x1" can only be the count of type
  // 3.
  EXPECT_EQ(textAt("btn_skill0/txt"), "x1");
  for (int index : {5, -1, 12}) g.btnRoom(index);  // an index without an action does nothing
  EXPECT_EQ(g.day_state_index, 0);
}
