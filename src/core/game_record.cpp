// The game record: class-wide fields, the controller's creation and begin, the saved
// progress it loads, and the values derived for each night.
#include <string>

#include "combat/role.h"
#include "core/game.h"
#include "core/live_game.h"
#include "core/main_controller.h"
#include "core/sound.h"
#include "core/ui_parts.h"
#include "host/engine.h"

Game* Game::instance = nullptr;

int Game::in_clear_state = 0;
float Game::counter_clear = 0;
int Game::game_day_num = 0;
int Game::game_teach0 = 0;
int Game::game_teach1 = 0;
int Game::first_game = 0;
int Game::game_enemy_num = 0;

int Game::total_base_hp = 0;
int Game::total_base_max_hp = 0;
int Game::total_rou = 0;

int Game::level_baoji = 0;
int Game::level_wudi = 0;
int Game::level_second_kill = 0;
int Game::level_du = 0;
int Game::level_big_skill = 0;
bool Game::role_can_shoot = false;

std::vector<std::string> Game::TEAM_NAME{"建築師", "工程師", "獵犬", "飛行員", "工兵"};
std::vector<int> Game::game_team_num(5, 0);
int Game::game_weapon_level = 0;
std::vector<int> Game::game_weapon_open(2, 0);
std::vector<int> Game::game_skill_list;

int Game::relive_count = 0;
bool Game::in_dead_state = false;
bool Game::in_relive_state = false;
int Game::in_dead_index = 0;

int Game::game_talk_index = 0;
float Game::game_fire_angle = 0;

namespace {

// The object that carries the running controller; empty or gone outside the battle scene.
host::ObjRef g_controller_object;

void resetLevels() {
  Game::level_baoji = 0;
  Game::level_wudi = 0;
  Game::level_du = 0;
  Game::level_second_kill = 0;
  Game::level_big_skill = 0;
}

// One mine per sapper, left or right of the gunner with equal chance and never within 2.4
// units of the middle, somewhere on the enemy rows. The draws keep this order for seeded runs.
void laySapperMines(Game& game) {
  host::RandomSource& random = host::random();
  for (int i = 0; i < Game::game_team_num[4]; ++i) {
    float x = random.range(-5.5f, -2.4f);
    if (random.rangeInt(0, 100) < 50) x = random.range(2.4f, 5.5f);
    float y = random.range(-2.9f, 0.0f);
    game.addZhaDan(i, {x, y, -1});
  }
}

}  // namespace

Game* liveGame() { return g_controller_object ? Game::share() : nullptr; }

void Game::onCreate() {
  instance = this;
  g_controller_object = host::ObjRef(&object());

  host::clock().setTargetFrameRate(60);
  host::clock().setTimeScale(1);

  Main::initClass();
  initKorva();
  host::secondary_ads::initialize(Main::velto_ads);

  resetLevels();
  gk_type = 0;
  temp_add_enemy = 1;
  is_warning = false;

  for (host::ObjRef* part : {&sp_role, &ui_talk, &sp_jiantou, &ui_day, &ui_boss_warn, &img_enemy_num, &img_rou_num})
    (*part)->setActive(false);

  is_win = false;
  can_game_sao = false;
  relive_count = 0;
  role_wudi_state = false;
  role_wudi_time = 0;
  game_talk_index = 0;
  in_dead_state = false;
  in_relive_state = false;
  in_dead_index = 0;
  role_can_shoot = false;
  counter_enemy_add = 0;
  counter_recover = 0;

  host::clock().setTimeScale(1);
  joysk->setAxisSpeeds(4, 4);

  for (host::ObjRef* panel : {&img_be_hit, &ui_hud, &ui_teach, &ui_end_win, &ui_end_lose, &ui_room})
    (*panel)->setActive(false);
  img_enemy_num->setActive(true);

  game_enemy_num = 0;
  boss_index = 0;
  in_clear_state = 0;
  lastTime = host::clock().realSinceStart();
}

void Game::onBegin() {
  host::KeyValueStore& store = host::store();
  game_day_num = store.get("game_day_num", 0);
  total_rou = store.get("total_rou", 0);
  total_base_hp = store.get("total_base_hp", 200);
  total_base_max_hp = store.get("total_base_max_hp", 200);
  first_game = store.get("first_game", 0);
  for (int i = 0; i < 5; ++i) game_team_num[i] = store.get("game_team_num" + std::to_string(i), 0);
  game_weapon_level = store.get("game_weapon_level", 0);
  game_weapon_open[0] = store.get("game_weapon_open0", 0);
  game_weapon_open[1] = store.get("game_weapon_open1", 0);
  game_teach0 = store.get("game_teach0", 0);
  game_teach1 = store.get("game_teach1", 0);

  joysk->setActivated(true);

  in_dead_state = false;
  gk_type = 0;
  boss_index = 0;

  sp_role->setActive(true);
  ui_layer->setActive(true);
  for (host::ObjRef* panel : {&ui_room_xiu, &ui_room_sao, &ui_room_search, &ui_room_wp, &ui_team})
    (*panel)->setActive(false);

  initRole(0);
  dealDay(10);
  refrushBaseHp();
  refrushEnemyNum();
  refrushRouNum();
  playSound(as_fight);
}

void Game::initRole(int index) {
  total_base_max_hp = (getTeam_value(0) * 200) / 100 + 200;
  game_role_shoot_atk = game_weapon_level * 10 + 20;
  game_kill_num = 0;
  game_enemy_add_num = 0;
  game_enemy_max_num = game_day_num * 5 + 5;
  resetLevels();
  role_can_anqi = false;

  sp_role->setWorldPosition({0, -1, -1});
  Role* role = sp_role->getComponent<Role>();
  role->initRole();
  role->turnLeft(false);

  in_skill_state = false;
  skill_use_num = game_team_num[3];
  btn_role->setActive(false);
  btn_skill0->setActive(false);
  if (index != 1) return;

  if (skill_use_num >= 1) {
    btn_skill0->setActive(true);
    childLabel(btn_skill0, "txt").setText("x" + std::to_string(skill_use_num));
  }
  laySapperMines(*this);
}

void Game::describe(host::FieldVisitor& v) {
  describeClassWide(v);
  describeObject(v);
}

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

void Game::describeObject(host::FieldVisitor& v) {
  v.binding("other2_layer", other2_layer);
  v.binding("ui_room", ui_room);
  v.binding("sp_room", sp_room);
  v.binding("sp_bg", sp_bg);
  v.binding("btn_role", btn_role);
  v.binding("btn_skill0", btn_skill0);
  v.binding("img_enemy_num", img_enemy_num);
  v.binding("img_rou_num", img_rou_num);
  v.binding("img_hp", img_hp);
  v.binding("txt_day", txt_day);
  v.binding("txt_rou", txt_rou);
  v.binding("txt_enemy", txt_enemy);
  v.binding("txt_hp", txt_hp);
  v.binding("joysk", joysk);
  v.binding("sp_role", sp_role);
  v.binding("sp_layer", sp_layer);
  v.binding("ui_teach", ui_teach);
  v.binding("ui_talk", ui_talk);
  v.binding("ui_day", ui_day);
  v.binding("ui_team", ui_team);
  v.binding("ui_boss_warn", ui_boss_warn);
  v.binding("sp_jiantou", sp_jiantou);
  v.binding("ui_end_lose", ui_end_lose);
  v.binding("ui_layer", ui_layer);
  v.binding("ui_room_xiu", ui_room_xiu);
  v.binding("ui_room_sao", ui_room_sao);
  v.binding("ui_room_search", ui_room_search);
  v.binding("ui_room_wp", ui_room_wp);
  v.binding("img_be_hit", img_be_hit);
  v.binding("as_room", as_room);
  v.binding("as_fight", as_fight);
  v.binding("as_dead", as_dead);
  v.binding("as_shoot", as_shoot);
  v.binding("as_bomb", as_bomb);
  v.binding("as_fly", as_fly);
  v.binding("main_camera", main_camera);
  v.binding("main_canvas", main_canvas);
  v.binding("other_layer", other_layer);
  v.binding("map_layer", map_layer);
  v.binding("ui_hud", ui_hud);
  v.binding("ui_end_win", ui_end_win);

  v.field("day_state_index", day_state_index);
  v.field("counter_day", counter_day);
  v.field("is_warning", is_warning);
  v.field("counter_warn", counter_warn);
  v.field("lastTime", lastTime);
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
