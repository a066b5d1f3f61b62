// The day and night cycle: banners timed in real seconds while the game is paused, the
// night's spawning, wall recovery and clear check in game seconds, bubbles and tutorials.
#include <algorithm>
#include <string>
#include <vector>

#include "core/day_state.h"
#include "core/game.h"
#include "core/progress_range.h"
#include "core/ui_parts.h"
#include "host/base/time.h"
#include "host/component_ref.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/services.h"
#include "host/store/key_value_store.h"
#include "host/ui/color.h"
#include "host/ui/widgets.h"

namespace {

// Colours for banner and day label alike: showBanner passes the same one to both.
const host::Color kDayColour{0, 255, 0, 255};
const host::Color kNightColour{255, 255, 255, 255};
const char* const kNightStartBubble = "雜碎們，來嚐嚐我的子彈吧！";
const char* const kNightClearedBubble = "終於熬過了這一夜，快去屋子裡補給一下。";

// The pause is one time scale, not a count, so a single resume undoes any number of pauses. A
// caller that resumes and then wants the game held must pause again, as endNightBanner does
// through dealTalk.
void pauseGame() { host::clock().setTimeScale(0); }
void resumeGame() { host::clock().setTimeScale(1); }

void setSprite(const host::ObjRef& obj, const char* sprite) {
  obj->require<host::SpriteRenderer>().setSprite(sprite);
}

}  // namespace

// Enters a banner phase and leaves the game paused; endDayBanner or endNightBanner ends that phase
// two real seconds later. Clearing counter_day first gives each banner its full time. An index
// that is neither banner changes no display and no phase, but still pauses.
void Game::dealDay(int index) {
  counter_day = 0;
  // game_day_num counts from 0, so a stored 0 is announced as day 1.
  const std::string day_number = std::to_string(game_day_num + 1);
  auto showBanner = [&](const std::string& text, host::Color colour) {
    ui_day->setActive(true);
    host::Label& banner = childLabel(ui_day, "txt");
    banner.setText(text);
    banner.setColor(colour);
    txt_day->setText(text);
    txt_day->setColor(colour);
  };
  if (index == day_state::kDayBanner) {
    day_state_index = day_state::kDayBanner;
    showBanner("第" + day_number + "日 白天", kDayColour);
    setSprite(sp_room, "game/sp_room1");
    sp_jiantou->setActive(true);
    setSprite(sp_bg, "game/battle_bg0");
    img_enemy_num->setActive(false);
    img_rou_num->setActive(false);
  } else if (index == day_state::kNightBanner) {
    day_state_index = day_state::kNightBanner;
    showBanner("第" + day_number + "日 黑夜", kNightColour);
    setSprite(sp_room, "game/sp_room0");
    sp_jiantou->setActive(false);
    setSprite(sp_bg, "game/battle_bg1");
    img_enemy_num->setActive(true);
    img_rou_num->setActive(false);
    // Draws game_enemy_max_num minus game_kill_num, so both must already hold the coming night's
    // values.
    refrushEnemyNum();
  }
  pauseGame();
}

// Steps of the frame tick; dt is in real seconds, so they run while the game is paused.
namespace {

// Holds the warning for one real second. Game time then resumes through the guarded call, because
// a defeat panel that is up must keep its own pause.
void endBossWarning(Game& game, float dt) {
  if (!game.is_warning) return;
  game.counter_warn += dt;
  if (game.counter_warn < 1) return;
  game.counter_warn = 0;
  game.is_warning = false;
  game.ui_boss_warn->setActive(false);
  game.resumeGameUnlessDefeated();
}

// The phase becomes kNight before dealTalk, since btnTalkClose chooses its branch by phase.
// dealTalk pauses again at once, so fighting starts only after the bubble is closed.
void endNightBanner(Game& game, float dt) {
  if (game.day_state_index != day_state::kNightBanner) return;
  game.counter_day += dt;
  if (game.counter_day < 2) return;
  game.day_state_index = day_state::kNight;
  game.ui_day->setActive(false);
  resumeGame();
  game.dealTalk(0);
}

void endDayBanner(Game& game, float dt) {
  if (game.day_state_index != day_state::kDayBanner) return;
  game.counter_day += dt;
  if (game.counter_day < 2) return;
  game.day_state_index = day_state::kDay;
  game.ui_day->setActive(false);
  resumeGame();
  game.ui_teach->setActive(false);
  // A nonzero flag means the picture was already shown, and the day simply runs.
  if (Game::game_teach0 != 0) return;
  // The very first day of all explains the day once.
  pauseGame();
  game.ui_teach->setActive(true);
  childImage(game.ui_teach, "img").setSprite("game/img_teach0");
  // Set in memory for this run and in the store for later ones, so the picture does not return.
  Game::game_teach0 = 1;
  host::store().set("game_teach0", 1);
}

}  // namespace

// Measures real time since the previous frame and hands the same dt to the three steps. onCreate
// seeds lastTime; without that, the first dt would span the time since the process started.
void Game::frameTick() {
  const float dt = static_cast<float>(host::clock().realSinceStart() - lastTime);
  endBossWarning(*this, dt);
  endNightBanner(*this, dt);
  endDayBanner(*this, dt);
  lastTime = host::clock().realSinceStart();
}

// Steps of the fixed tick, each advanced by one fixed step of game time.
namespace {

void fadeHitFlash(Game& game, float step) {
  if (!game.img_be_hit->active()) return;
  game.role_be_hit_time += step;
  if (game.role_be_hit_time < 0.1f) return;
  game.role_be_hit_time = 0;
  game.img_be_hit->setActive(false);
}

// Needs at least one team member of kind 1; without one the counter stands still. Once a game
// second addBaseHp adds the team value, caps it at the wall's maximum and saves it.
void recoverWall(Game& game, float step) {
  if (Game::game_team_num[1] < 1) return;
  game.counter_recover += step;
  if (game.counter_recover < 1) return;
  game.counter_recover = 0;
  game.addBaseHp(game.getTeam_value(1));
}

// Calls gameAddEnemy about once a game second until game_enemy_add_num reaches the night's
// maximum, which is 5 when game_day_num is 0. The count is only read here.
void spawnEnemies(Game& game, float step) {
  if (game.game_enemy_add_num >= game.game_enemy_max_num) return;
  game.counter_enemy_add += step;
  if (game.counter_enemy_add < 1) return;
  game.counter_enemy_add = 0;
  game.gameAddEnemy();
}

// The night is cleared a little more than a game second after its last kill.
void checkClear(Game& game, float step) {
  // Entered once per clear: state 1 keeps later ticks from restarting the delay. The comparison is
  // >=, so a kill count past the maximum still clears the night.
  if (Game::in_clear_state == 0 && game.game_kill_num >= game.game_enemy_max_num) {
    Game::in_clear_state = 1;
    Game::counter_clear = 0;
    game.can_game_sao = true;
  }
  if (Game::in_clear_state != 1) return;
  Game::counter_clear += step;
  if (Game::counter_clear <= 1) return;
  Game::in_clear_state = 0;
  Game::counter_clear = 0;
  game.btn_skill0->setActive(false);
  // Leaving kNight closes the gate in fixedTick. With in_clear_state back at 0 and the kill count
  // still at its maximum, staying in kNight would start the clear again.
  game.day_state_index = day_state::kNightCleared;
  game.dealTalk(1);
}

}  // namespace

void Game::fixedTick() {
  const float step = host::Clock::kFixedStep;
  fadeHitFlash(*this, step);
  // The hit flash above runs in any phase; recovery, spawning and the clear check wait for a night
  // with neither defeat nor revive in progress.
  if (day_state_index != day_state::kNight || in_relive_state || in_dead_state) return;
  recoverWall(*this, step);
  spawnEnemies(*this, step);
  checkClear(*this, step);
}

// Pauses until btnTalkClose. An index other than 0 or 1 shows the bubble with its previous text.
void Game::dealTalk(int index) {
  ui_talk->setActive(true);
  if (index == 1) childLabel(ui_talk, "txt").setText(kNightClearedBubble);
  if (index == 0) childLabel(ui_talk, "txt").setText(kNightStartBubble);
  pauseGame();
}

// The phase decides what follows the bubble: at night the fight or its tutorial, after a cleared
// night the next day. The first branch leaves the phase unchanged, so one press never runs both.
void Game::btnTalkClose() {
  if (day_state_index == day_state::kNight) {
    ui_talk->setActive(false);
    resumeGame();
    if (game_teach1 != 0) {
      resumeGame();
      ui_teach->setActive(false);
    } else {
      pauseGame();
      ui_teach->setActive(true);
      childImage(ui_teach, "img").setSprite("game/img_teach1");
      game_teach1 = 1;
      host::store().set("game_teach1", 1);
    }
  }
  if (day_state_index == day_state::kNightCleared) {
    ui_talk->setActive(false);
    game_day_num = std::min(game_day_num + 1, kMaxDayNum);  // the last day whose night fits in 32 bits
    // Stored before the banner, so a program ended during it starts again on the new day.
    host::store().set("game_day_num", game_day_num);
    dealDay(day_state::kDayBanner);
  }
}

void Game::btnTeach_close() {
  resumeGame();
  ui_teach->setActive(false);
}

// Restarting counter_warn gives a repeated warning its whole second.
void Game::dealBossWarn() {
  pauseGame();
  ui_boss_warn->setActive(true);
  is_warning = true;
  counter_warn = 0;
}
