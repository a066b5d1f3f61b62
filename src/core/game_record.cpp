// The game record: the class-wide fields with their first values, and the record as the
// scenario dump sees it, class-wide and per-object.
#include <string>
#include <vector>

#include "core/game.h"
#include "host/audio/audio_source.h"
#include "host/component_ref.h"
#include "host/fields.h"
#include "host/input/joystick.h"
#include "host/ui/widgets.h"

// Null until the first onCreate. liveGame hands it out only while the controller's object is still
// there.
Game* Game::instance = nullptr;

// 0 while the night is being fought, 1 during the short delay after its last kill; counter_clear
// times that delay in game seconds.
int Game::in_clear_state = 0;
float Game::counter_clear = 0;
// Zero-based. btnTalkClose raises it after a cleared night, up to kMaxDayNum, and it sets the size
// of the next night.
int Game::game_day_num = 0;
// Each tutorial flag is 0 until its picture has been shown, then 1 here and in the store.
// game_teach0 belongs to the first day, game_teach1 to the first night.
int Game::game_teach0 = 0;
int Game::game_teach1 = 0;
int Game::first_game = 0;
// Separate from the number on the display, which is game_enemy_max_num minus game_kill_num.
int Game::game_enemy_num = 0;

int Game::total_base_hp = 0;
// refrushBaseHp divides by this, so a positive maximum must replace the zero before the bar is
// first drawn. onBegin loads one and initRole derives the final value.
int Game::total_base_max_hp = 0;
int Game::total_rou = 0;

int Game::level_baoji = 0;
int Game::level_wudi = 0;
int Game::level_second_kill = 0;
int Game::level_du = 0;
int Game::level_big_skill = 0;
bool Game::role_can_shoot = false;

// The position is the member's kind, shared with game_team_num and the numbered store keys.
// Reordering would give saved counts to other kinds: 0 raises the wall's maximum, 1 recovers the
// wall at night and 3 supplies skill uses.
std::vector<std::string> Game::TEAM_NAME{"建築師", "工程師", "獵犬", "飛行員", "工兵"};
// Sized in advance because onBegin assigns by index; the five entries must match its loop and
// TEAM_NAME.
std::vector<int> Game::game_team_num(5, 0);
int Game::game_weapon_level = 0;
// Two entries, also filled by index from their own store keys.
std::vector<int> Game::game_weapon_open(2, 0);
std::vector<int> Game::game_skill_list;

// dealLose offers the revive only while this is 0. gameRelive raises it and onCreate clears it,
// which gives one revive per visit.
int Game::relive_count = 0;
// Either this or in_relive_state stops recovery, spawning and the clear check in fixedTick.
bool Game::in_dead_state = false;
bool Game::in_relive_state = false;
int Game::in_dead_index = 0;

int Game::game_talk_index = 0;
float Game::game_fire_angle = 0;

void Game::describe(host::FieldVisitor& v) {
  describeClassWide(v);
  describeObject(v);
}

// Static, so the class-wide part can be dumped without a controller. Names are written by hand: a
// new static field appears in the dump only once it has a line here.
void Game::describeClassWide(host::FieldVisitor& v) {
  v.field("in_clear_state", in_clear_state);
  v.field("counter_clear", counter_clear);
  v.field("game_day_num", game_day_num);
  v.field("game_teach0", game_teach0);
  v.field("game_teach1", game_teach1);
  v.field("first_game", first_game);
  v.field("game_enemy_num", game_enemy_num);
  v.field("total_base_hp", total_base_hp);
  v.field("total_base_max_hp", total_base_max_hp);
  v.field("total_rou", total_rou);
  v.field("level_baoji", level_baoji);
  v.field("level_wudi", level_wudi);
  v.field("level_second_kill", level_second_kill);
  v.field("level_du", level_du);
  v.field("level_big_skill", level_big_skill);
  v.field("role_can_shoot", role_can_shoot);
  v.field("TEAM_NAME", TEAM_NAME);
  v.field("game_team_num", game_team_num);
  v.field("game_weapon_level", game_weapon_level);
  v.field("game_weapon_open", game_weapon_open);
  v.field("game_skill_list", game_skill_list);
  v.field("relive_count", relive_count);
  v.field("in_dead_state", in_dead_state);
  v.field("in_relive_state", in_relive_state);
  v.field("in_dead_index", in_dead_index);
  v.field("game_talk_index", game_talk_index);
  v.field("game_fire_angle", game_fire_angle);
}

// Scene bindings come first, then the plain values. The two ad objects, interstitial and
// rewardBasedVideo, are not part of the dump.
void Game::describeObject(host::FieldVisitor& v) {
  // Declared as required because the controller uses bindings without a null test; onCreate, for
  // instance, calls setActive straight on many of them.
  v.requiredBinding("other2_layer", other2_layer);
  v.requiredBinding("ui_room", ui_room);
  v.requiredBinding("sp_room", sp_room);
  v.requiredBinding("sp_bg", sp_bg);
  v.requiredBinding("btn_role", btn_role);
  v.requiredBinding("btn_skill0", btn_skill0);
  v.requiredBinding("img_enemy_num", img_enemy_num);
  v.requiredBinding("img_rou_num", img_rou_num);
  v.requiredBinding("img_hp", img_hp);
  v.requiredBinding("txt_day", txt_day);
  v.requiredBinding("txt_rou", txt_rou);
  v.requiredBinding("txt_enemy", txt_enemy);
  v.requiredBinding("txt_hp", txt_hp);
  v.requiredBinding("joysk", joysk);
  v.requiredBinding("sp_role", sp_role);
  v.requiredBinding("sp_layer", sp_layer);
  v.requiredBinding("ui_teach", ui_teach);
  v.requiredBinding("ui_talk", ui_talk);
  v.requiredBinding("ui_day", ui_day);
  v.requiredBinding("ui_team", ui_team);
  v.requiredBinding("ui_boss_warn", ui_boss_warn);
  v.requiredBinding("sp_jiantou", sp_jiantou);
  v.requiredBinding("ui_end_lose", ui_end_lose);
  v.requiredBinding("ui_layer", ui_layer);
  v.requiredBinding("ui_room_xiu", ui_room_xiu);
  v.requiredBinding("ui_room_sao", ui_room_sao);
  v.requiredBinding("ui_room_search", ui_room_search);
  v.requiredBinding("ui_room_wp", ui_room_wp);
  v.requiredBinding("img_be_hit", img_be_hit);
  v.requiredBinding("as_room", as_room);
  v.requiredBinding("as_fight", as_fight);
  v.requiredBinding("as_dead", as_dead);
  v.requiredBinding("as_shoot", as_shoot);
  v.requiredBinding("as_bomb", as_bomb);
  v.requiredBinding("as_fly", as_fly);
  v.requiredBinding("main_camera", main_camera);
  v.requiredBinding("main_canvas", main_canvas);
  v.requiredBinding("other_layer", other_layer);
  v.requiredBinding("map_layer", map_layer);
  v.requiredBinding("ui_hud", ui_hud);
  v.requiredBinding("ui_end_win", ui_end_win);

  // The phase and the real seconds its banner has been up; counter_day advances only in the two
  // banner phases.
  v.field("day_state_index", day_state_index);
  v.field("counter_day", counter_day);
  v.field("is_warning", is_warning);
  v.field("counter_warn", counter_warn);
  // A real-time clock reading, so it depends on when the run is dumped, not on game progress.
  v.field("lastTime", lastTime);
  // The night's progress is these three together: how many are due, how many have been added and
  // how many killed. Spawning compares the first two, the clear check the first and third.
  v.field("game_enemy_max_num", game_enemy_max_num);
  v.field("game_enemy_add_num", game_enemy_add_num);
  v.field("game_kill_num", game_kill_num);
  v.field("counter_enemy_add", counter_enemy_add);
  v.field("counter_recover", counter_recover);
  v.field("role_be_hit_time", role_be_hit_time);
  v.field("game_role_shoot_atk", game_role_shoot_atk);
  v.field("skill_use_num", skill_use_num);
  v.field("in_skill_state", in_skill_state);
  v.field("role_can_anqi", role_can_anqi);
  v.field("role_anqi_num", role_anqi_num);
  v.field("search_team_index", search_team_index);
  v.field("game_sao_num", game_sao_num);
  // Raised by checkClear when the last kill is counted, before the delay ends.
  v.field("can_game_sao", can_game_sao);
  v.field("video_index", video_index);
  v.field("video_is_success", video_is_success);
  v.field("buy_free_index", buy_free_index);
  v.field("role_wudi_state", role_wudi_state);
  v.field("role_wudi_time", role_wudi_time);
  v.field("is_win", is_win);
  v.field("gk_type", gk_type);
  v.field("boss_index", boss_index);
  v.field("temp_add_enemy", temp_add_enemy);
  v.field("relive_index", relive_index);
  v.field("game_need_kill", game_need_kill);
  v.field("counter_anqi", counter_anqi);
  v.field("temp_get_exp", temp_get_exp);
  v.field("temp_jiang_exp", temp_jiang_exp);
}
