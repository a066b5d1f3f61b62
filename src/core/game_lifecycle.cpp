// The controller's life: its creation, its begin with the saved progress it loads, the
// values it derives for each night, and its end.
#include <initializer_list>
#include <string>
#include <vector>

#include "combat/role.h"
#include "core/day_state.h"
#include "core/game.h"
#include "core/live_game.h"
#include "core/main_controller.h"
#include "core/progress_range.h"
#include "core/sound.h"
#include "core/ui_parts.h"
#include "host/ads/ad_services.h"
#include "host/base/time.h"
#include "host/component_ref.h"
#include "host/input/joystick.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/services.h"
#include "host/store/key_value_store.h"
#include "host/ui/widgets.h"

namespace {

// These levels are class-wide and outlive the scene, so both onCreate and initRole clear them.
void resetLevels() {
  Game::level_baoji = 0;
  Game::level_wudi = 0;
  Game::level_du = 0;
  Game::level_second_kill = 0;
  Game::level_big_skill = 0;
}

}  // namespace

// The shared rewarded video outlives the battle scene: a controller that goes without
// releaseKorva (a direct scene load, the end of the process) must not leave its handlers behind.
Game::~Game() { releaseKorva(); }

// Puts the record in a known state before onBegin loads progress. The class-wide fields keep their
// values from an earlier visit to the scene, so those that belong to one visit, such as
// relive_count and in_dead_state, must be reset here.
void Game::onCreate() {
  instance = this;
  trackLiveGame(object());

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
  // Starting point for the first frame's dt in frameTick.
  lastTime = host::clock().realSinceStart();
}

// Order matters: load, clamp, derive the night's values, settle a defeat left open, then show the
// day and draw the displays.
void Game::onBegin() {
  host::KeyValueStore& store = host::store();
  game_day_num = store.get("game_day_num", 0);
  total_rou = store.get("total_rou", 0);
  // A first run finds no stored wall and starts with 200 of 200.
  total_base_hp = store.get("total_base_hp", 200);
  total_base_max_hp = store.get("total_base_max_hp", 200);
  first_game = store.get("first_game", 0);
  for (int i = 0; i < 5; ++i) game_team_num[i] = store.get("game_team_num" + std::to_string(i), 0);
  game_weapon_level = store.get("game_weapon_level", 0);
  game_weapon_open[0] = store.get("game_weapon_open0", 0);
  game_weapon_open[1] = store.get("game_weapon_open1", 0);
  game_teach0 = store.get("game_teach0", 0);
  game_teach1 = store.get("game_teach1", 0);
  // Comes before initRole, whose sums use the loaded day, team and weapon level.
  clampLoadedProgress(*this);

  joysk->setActivated(true);

  in_dead_state = false;
  gk_type = 0;
  boss_index = 0;

  sp_role->setActive(true);
  ui_layer->setActive(true);
  for (host::ObjRef* panel : {&ui_room_xiu, &ui_room_sao, &ui_room_search, &ui_room_wp, &ui_team})
    (*panel)->setActive(false);

  // Replaces the loaded wall maximum with one derived from the team, so the refill in
  // leaveDefeatLeftOpen reaches the current maximum. Index 0 leaves the skill button hidden and
  // lays no mines.
  initRole(0);
  leaveDefeatLeftOpen();
  dealDay(day_state::kDayBanner);
  refrushBaseHp();
  refrushEnemyNum();
  refrushRouNum();
  playSound(as_fight);
}

// Derives a night's values from saved progress and zeroes its counters. The wall's current hit
// points stay as they are. Only index 1 goes on to offer the skill and lay the mines.
void Game::initRole(int index) {
  total_base_max_hp = wallMaximum(getTeam_value(0));
  // Weapon level 3 gives 3 * 10 + 20 = 50. Saturating arithmetic keeps an extreme level from
  // overflowing.
  game_role_shoot_atk = saturatingAdd(saturatingMul(game_weapon_level, 10), 20);
  game_kill_num = 0;
  game_enemy_add_num = 0;
  // Five more enemies each day: game_day_num 0 gives 5, and 4 gives 25.
  game_enemy_max_num = saturatingAdd(saturatingMul(game_day_num, 5), 5);
  resetLevels();
  role_can_anqi = false;

  sp_role->setWorldPosition({0, -1, -1});
  Role& role = sp_role->require<Role>();
  role.initRole();
  role.turnLeft(false);

  in_skill_state = false;
  // One use per team member of kind 3, renewed at each call.
  skill_use_num = game_team_num[3];
  btn_role->setActive(false);
  btn_skill0->setActive(false);
  if (index != 1) return;

  if (skill_use_num >= 1) {
    btn_skill0->setActive(true);
    childLabel(btn_skill0, "txt").setText("x" + std::to_string(skill_use_num));
  }
  laySapperMines();
}

