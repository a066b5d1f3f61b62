// What the scenario dump shows of the game record: every field by its name, the per-object
// ones only while a battle scene runs.
#include <set>

#include "core/main_controller.h"
#include "support/core_fixture.h"
#include "host/bindings.h"

namespace {

// Collects the names the record lists, apart from scene bindings.
struct NameCollector : host::FieldVisitor {
  // A set, so a name the record listed twice would still appear here once; these tests don't
  // notice duplicates.
  std::set<std::string> names;
  // One overload for each type a record field can have; each keeps the name and ignores the value,
  // so the dump is checked for what it lists and not for what the fields hold.
  void field(const char* n, int&) override { names.insert(n); }
  void field(const char* n, float&) override { names.insert(n); }
  void field(const char* n, double&) override { names.insert(n); }
  void field(const char* n, bool&) override { names.insert(n); }
  void field(const char* n, std::string&) override { names.insert(n); }
  void field(const char* n, std::vector<int>&) override { names.insert(n); }
  void field(const char* n, std::vector<float>&) override { names.insert(n); }
  void field(const char* n, std::vector<std::string>&) override { names.insert(n); }
  void binding(const char*, host::ObjRef&) override {}
};

// The names are gathered at the moment of the call, so the scene has to be in the wanted state
// first: the same call gives more names during a battle than after it.
std::set<std::string> gameDump() {
  NameCollector c;
  host::RecordDumps::instance().game(c);
  return c.names;
}

}  // namespace

TEST_F(CoreTest, DumpListsTheWholeRecordWhileTheBattleRuns) {
  startGame();
  std::set<std::string> names = gameDump();
  // Each name is looked up on its own, so a field missing from the dump is reported by name, while
  // an extra field in the dump passes unnoticed. A new field is covered only once it is added to
  // this list.
  for (const char* n : {"day_state_index", "counter_day", "is_warning", "counter_warn", "in_clear_state",
                        "counter_clear", "lastTime", "game_day_num", "game_teach0", "game_teach1", "first_game",
                        "game_enemy_max_num", "game_enemy_add_num", "game_kill_num", "counter_enemy_add",
                        "counter_recover", "role_be_hit_time", "game_enemy_num", "total_base_hp",
                        "total_base_max_hp", "total_rou", "game_role_shoot_atk", "level_baoji", "level_wudi",
                        "level_second_kill", "level_du", "level_big_skill", "role_can_shoot", "skill_use_num",
                        "in_skill_state", "role_can_anqi", "role_anqi_num", "TEAM_NAME", "game_team_num",
                        "game_weapon_level", "game_weapon_open", "search_team_index", "game_sao_num",
                        "can_game_sao", "relive_count", "in_dead_state", "in_relive_state", "in_dead_index",
                        "video_index", "video_is_success", "buy_free_index", "role_wudi_state", "role_wudi_time",
                        "game_talk_index", "is_win", "gk_type", "boss_index", "temp_add_enemy", "game_fire_angle",
                        "relive_index", "game_need_kill", "counter_anqi", "temp_get_exp", "temp_jiang_exp",
                        "game_skill_list"})
    EXPECT_TRUE(names.count(n)) << n;
  EXPECT_FALSE(names.count("interstitial"));
  EXPECT_FALSE(names.count("rewardBasedVideo"));
}

TEST_F(CoreTest, DumpOutsideTheBattleHasOnlyTheClassWideFields) {
  startGame();
  engine().loadScene("Main");
  frames(1);
  std::set<std::string> names = gameDump();
  // These two are static members of Game and outlive the battle's object; day_state_index belongs
  // to that object and has to drop out with it.
  EXPECT_TRUE(names.count("game_day_num"));
  EXPECT_TRUE(names.count("total_base_hp"));
  EXPECT_FALSE(names.count("day_state_index"));

  NameCollector main;
  host::RecordDumps::instance().main(main);
  // The whole set is compared here, so unlike the battle's list this one fails on an added field
  // too.
  EXPECT_EQ(main.names, (std::set<std::string>{"is_sound", "chaping_num"}));
}
