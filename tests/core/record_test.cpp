// The game record at scene start: first run defaults, values derived each night, the
// sapper's mines and the skill button, and saved progress surviving the process.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>

#include "combat/role.h"
#include "support/core_fixture.h"
#include "host/ui/widgets.h"

namespace {

host::Color colourAt(host::SceneObject& o) { return o.getComponent<host::Label>()->colour(); }

// Counts direct children only, and skips a mine that is marked destroyed but still listed.
int minesIn(host::SceneObject& layer) {
  int n = 0;
  for (auto& child : layer.children())
    if (child->templatePath() == "Pre/sp_zha" && !child->destroyed()) ++n;
  return n;
}

}  // namespace

TEST_F(CoreTest, FirstRunShowsDayOneFullWallNoMeatThenTheDayTutorialOnce) {
  Game& g = startGame();
  const host::Color green{0, 255, 0, 255};
  EXPECT_EQ(g.day_state_index, 10);
  EXPECT_EQ(timeScale(), 0);
  EXPECT_TRUE(visible("ui_day"));
  EXPECT_EQ(textAt("ui_day/txt"), "第1日 白天");
  EXPECT_EQ(textAt("txt_day"), "第1日 白天");
  EXPECT_EQ(colourAt(at("ui_day/txt")), green);
  EXPECT_EQ(colourAt(at("txt_day")), green);
  EXPECT_EQ(textAt("txt_hp"), "200/200");
  EXPECT_FLOAT_EQ(at("img_hp").getComponent<host::Image>()->fill, 1.0f);
  EXPECT_EQ(textAt("img_rou_num/txt_rou"), "0");
  EXPECT_EQ(g.game_enemy_max_num, 5);
  EXPECT_EQ(g.game_role_shoot_atk, 20);
  EXPECT_EQ(at("sp_room").getComponent<host::SpriteRenderer>()->sprite, "game/sp_room1");
  EXPECT_EQ(at("sp_bg").getComponent<host::SpriteRenderer>()->sprite, "game/battle_bg0");

  // State 10 gives way to 11 although the time scale is 0, so the day banner has to run on real
  // time and not on scaled time.
  frames(125);
  EXPECT_EQ(g.day_state_index, 11);
  EXPECT_FALSE(visible("ui_day"));
  ASSERT_TRUE(visible("ui_teach"));
  EXPECT_EQ(at("ui_teach/img").getComponent<host::Image>()->sprite, "game/img_teach0");
  EXPECT_EQ(timeScale(), 0);
  // The flag is already stored while the tutorial is still up, before btnTeach_close is called.
  EXPECT_EQ(stored("game_teach0"), 1);
  g.btnTeach_close();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_FALSE(visible("ui_teach"));

  // A later run never shows the day tutorial again.
  startEngine();
  // Take a new reference after the restart, since g belonged to the scene of the engine before.
  Game& again = startGame();
  frames(125);
  EXPECT_EQ(again.day_state_index, 11);
  EXPECT_FALSE(visible("ui_teach"));
  EXPECT_EQ(timeScale(), 1);
}

TEST_F(CoreTest, InitRoleDerivesWallMaximumShotDamageAndQuotaFromTheSavedProgress) {
  // The rows follow three sums: the wall is 200 plus 20 for each architect (3 give 260), the shot
  // is 20 plus 10 for each weapon level (4 give 60), and the quota is 5 times the day number plus
  // one (7 gives 40).
  struct Case {
    int architects, stored_max, weapon_level, day;
    int max_hp, shot, quota;
  } cases[] = {
      {0, 200, 0, 0, 200, 20, 5},
      {3, 999, 0, 0, 260, 20, 5},  // the stored maximum never counts
      {0, 50, 4, 7, 200, 60, 40},
      {1, 200, 1, 1, 220, 30, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("architects " + std::to_string(c.architects) + ", day " + std::to_string(c.day));
    // The wall's current points stay at 200 in each row, even where the stored maximum is 50, so
    // the text below starts with "200/" and only the derived maximum varies.
    store({{"game_team_num0", c.architects}, {"total_base_max_hp", c.stored_max},
           {"game_weapon_level", c.weapon_level}, {"game_day_num", c.day}, {"total_base_hp", 200}});
    Game& g = startGame();
    EXPECT_EQ(Game::total_base_max_hp, c.max_hp);
    EXPECT_EQ(g.game_role_shoot_atk, c.shot);
    EXPECT_EQ(g.game_enemy_max_num, c.quota);
    EXPECT_EQ(textAt("txt_hp"), "200/" + std::to_string(c.max_hp));
  }
}

TEST_F(CoreTest, MinesAndSkillButtonComeWithEachNightNotWithTheScene) {
  store({{"game_team_num3", 2}, {"game_team_num4", 3}});
  Game& g = startGame();
  host::SceneObject& layer = at("sp_layer");
  EXPECT_EQ(minesIn(layer), 0);
  EXPECT_FALSE(visible("btn_skill0"));
  // The uses are already counted at scene start from game_team_num3, while the button itself waits
  // for the night.
  EXPECT_EQ(g.skill_use_num, 2);

  // initRole(1) is the night's setup: it lays one mine for each of the three in game_team_num4 and
  // shows the button.
  g.initRole(1);
  EXPECT_EQ(minesIn(layer), 3);
  for (auto& child : layer.children()) {
    if (child->templatePath() != "Pre/sp_zha") continue;
    host::Vec3 p = child->localPosition();
    // The limits are on the distance from the middle, so a mine at x = -3 passes as well as one at
    // x = 3.
    EXPECT_GE(std::fabs(p.x), 2.4f);
    EXPECT_LE(std::fabs(p.x), 5.5f);
    EXPECT_GE(p.y, -2.9f);
    EXPECT_LE(p.y, 0.0f);
    EXPECT_EQ(p.z, -1.0f);
  }
  EXPECT_TRUE(visible("btn_skill0"));
  EXPECT_EQ(textAt("btn_skill0/txt"), "x2");

  // A second night adds its three mines to those still lying there, 3 + 3 = 6, so initRole must
  // not clear the layer.
  g.initRole(1);
  EXPECT_EQ(minesIn(layer), 6);
}

TEST_F(CoreTest, MinesFallOnBothSidesOfTheGunner) {
  // Forty mines make the check on chance dependable: with even odds for each side, a given side
  // would get five or fewer less than once in a million runs.
  store({{"game_team_num4", 40}});
  Game& g = startGame();
  g.initRole(1);
  int left = 0, right = 0;
  for (auto& child : at("sp_layer").children())
    if (child->templatePath() == "Pre/sp_zha") (child->localPosition().x < 0 ? left : right)++;
  EXPECT_EQ(left + right, 40);
  EXPECT_GT(left, 5);
  EXPECT_GT(right, 5);
}

TEST_F(CoreTest, SkillButtonStaysHiddenAtNightWithoutPilots) {
  Game& g = startGame();
  // Nothing is stored here, so the night alone must not bring up the button when there are no uses
  // to offer.
  g.initRole(1);
  EXPECT_FALSE(visible("btn_skill0"));
  EXPECT_EQ(g.skill_use_num, 0);
}

TEST_F(CoreTest, InitRolePutsTheGunnerBackFacingLeft) {
  Game& g = startGame();
  Role* role = g.sp_role->getComponent<Role>();
  // The gunner is moved away first, so that the position checked below can only come from
  // initRole.
  g.sp_role->setWorldPosition({3, -2, -1});
  role->turnLeft(true);
  g.initRole(1);
  EXPECT_EQ(g.sp_role->worldPosition(), host::Vec3(0, -1, -1));
  EXPECT_FALSE(role->sp_efx->flipX());
  EXPECT_EQ(role->sp_efx->current(), "dj");
}

// Every change is written at once: a process that dies right after the change has saved it.
TEST_F(CoreTest, ChangesAreSavedAtOnceAndSurviveAKilledProcess) {
  // The engine is stopped before the fork so that the child opens its own and does not inherit a
  // running copy from the parent.
  stopEngine();
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    startEngine();
    Game& g = startGame();
    g.addBaseHp(-50);
    g.addRou(30);
    // _exit skips destructors and exit handlers, so nothing can be saved late: what the parent
    // finds was written by addBaseHp and addRou themselves.
    _exit(0);  // no clean shutdown
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));

  startEngine();
  // From the first run defaults of 200 and 0, the child's changes leave 200 - 50 = 150 and 0 + 30
  // = 30.
  EXPECT_EQ(stored("total_base_hp"), 150);
  EXPECT_EQ(stored("total_rou"), 30);
  startGame();
  EXPECT_EQ(textAt("txt_hp"), "150/200");
  EXPECT_EQ(textAt("img_rou_num/txt_rou"), "30");
}

TEST_F(CoreTest, ClassWideFieldsOutliveTheSceneAndOnCreateResetsThePerVisitOnes) {
  Game& g = startGame();
  Game::relive_count = 1;
  Game::game_skill_list.push_back(3);
  g.can_game_sao = true;
  engine().loadScene("Main");
  frames(1);
  // Leaving for the title resets nothing. The count goes back to 0 only when the battle scene is
  // created again.
  EXPECT_EQ(Game::relive_count, 1);
  engine().loadScene("Game");
  frames(1);
  EXPECT_EQ(Game::relive_count, 0);
  // Asks game() and not g, because g belonged to the scene that has been replaced.
  EXPECT_FALSE(game().can_game_sao);
  EXPECT_EQ(Game::game_skill_list, std::vector<int>{3});
  EXPECT_EQ(Game::TEAM_NAME, (std::vector<std::string>{"建築師", "工程師", "獵犬", "飛行員", "工兵"}));
  // The list is class-wide and would carry its entry into later tests of the same process.
  Game::game_skill_list.clear();
}
