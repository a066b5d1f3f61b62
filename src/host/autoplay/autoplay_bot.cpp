#include "host/autoplay/autoplay_bot.h"

#include <algorithm>
#include <cmath>

#include "host/engine.h"

namespace host {

namespace {

// Frames between two taps: time to see what the last one did, and for a watcher to follow.
constexpr long kTapPause = 15;
// Frames between two tries of the revive video: a video that was not there loads in a second.
constexpr long kReviveRetry = 90;
// The gunner walks in at the shelter's door, within this of the middle.
constexpr float kDoorHalfWidth = 1.0f;
// Frames of play in which some night should have begun or ended (ten minutes; the longest
// nights take two): past them the bot is on a screen it does not understand and gives up.
constexpr long kStuckFrames = 10 * 60 * 60;

}  // namespace

AutoplayBot::AutoplayBot(Engine& engine, const BotSettings& settings, std::ostream& out)
    : engine_(engine),
      settings_(settings),
      finger_(engine),
      shelter_(settings.never_buy),
      log_(out, settings.seed, settings.never_buy) {}

bool AutoplayBot::play() {
  if (done_) return false;
  // The frame that has just run, at the time scale it ran with.
  game_seconds_ += engine_.clock().lastFrameDuration() * time_scale_;
  ScreenView view(engine_);
  see(view);
  if (engine_.clock().frame() - last_progress_frame_ > kStuckFrames) {
    stuck_ = "no night began or ended in ten minutes of play (scene \"" + view.scene() + "\")";
    done_ = true;
  }
  if (done_) return false;
  act(view);
  time_scale_ = engine_.clock().timeScale();
  return true;
}

std::string AutoplayBot::summary() const {
  return log_.summary(ledger_, engine_.clock().frame(), engine_.clock().realSinceStart(), game_seconds_);
}

void AutoplayBot::see(const ScreenView& view) {
  ledger_.read(view);
  if (view.scene() != "Game") return;
  if (!in_night_ && ledger_.night && view.shows("ui_day")) beginNight();
  // The closing bubble of a night, with no enemy left on the skull counter.
  if (in_night_ && view.shows("ui_talk") && ledger_.enemies_left == 0) endNight(true);

  bool defeat = view.shows("ui_end_lose");
  if (defeat && !defeat_shown_) log_.defeated();
  if (!defeat && defeat_shown_ && in_night_) {
    log_.revived();
    ++night_.revives;
  }
  defeat_shown_ = defeat;

  bool shelter = view.shows("ui_room");
  if (shelter && !shelter_open_) shelter_.beginVisit();
  shelter_open_ = shelter;
}

void AutoplayBot::beginNight() {
  in_night_ = true;
  last_progress_frame_ = engine_.clock().frame();
  tally_.beginNight();
  night_ = NightRecord();
  night_.night = log_.nightsPlayed() + 1;
  night_.day = ledger_.day;
  night_.quota = ledger_.enemies_left;  // the skull counter starts at the night's number
  night_.night_real_seconds = engine_.clock().realSinceStart();
  night_.night_game_seconds = game_seconds_;
}

void AutoplayBot::endNight(bool cleared) {
  in_night_ = false;
  last_progress_frame_ = engine_.clock().frame();
  NightRecord& n = night_;
  n.cleared = cleared;
  n.kills = n.quota - ledger_.enemies_left;
  n.wall = ledger_.wall;
  n.wall_max = ledger_.wall_max;
  n.meat = ledger_.meat;
  n.team = ledger_.team;
  n.weapon = ledger_.weapon;
  n.frame = engine_.clock().frame();
  n.real_seconds = engine_.clock().realSinceStart();
  n.game_seconds = game_seconds_;
  n.night_real_seconds = n.real_seconds - n.night_real_seconds;
  n.night_game_seconds = n.game_seconds - n.night_game_seconds;
  log_.nightEnded(n);
  if (settings_.nights > 0 && log_.nightsPlayed() >= settings_.nights) done_ = true;
}

bool AutoplayBot::tapWhenReady(const std::string& handler, int index) {
  long frame = engine_.clock().frame();
  if (frame - last_tap_frame_ < kTapPause || !finger_.tap(handler, index)) return false;
  last_tap_frame_ = frame;
  return true;
}

void AutoplayBot::act(const ScreenView& view) {
  if (view.adShowing()) {
    finger_.letGo();
    finger_.closeAd();
    return;
  }
  if (view.scene() == "Main") {
    tapWhenReady(view.shows("ui_quit") ? "btnQuit" : "btnStart", 0);  // never leave the program
    return;
  }
  if (view.scene() != "Game") return;
  if (dealWithOverlay(view)) return;
  if (view.shows("ui_end_lose")) return faceDefeat();

  // Pauses: the tutorials and bubbles wait for a tap, the banners for time.
  bool paused = view.shows("ui_teach") || view.shows("ui_talk") || view.shows("ui_day") || view.shows("ui_boss_warn");
  if (paused) {
    finger_.letGo();
    if (view.shows("ui_teach")) tapWhenReady("btnTeach_close");
    else if (view.shows("ui_talk")) tapWhenReady("btnTalkClose");
    return;
  }
  if (view.shows("ui_room")) {
    finger_.letGo();
    std::optional<ShelterRoutine::Tap> tap = shelter_.next(view, ledger_);
    if (tap && tapWhenReady(tap->handler, tap->index)) shelter_.made(*tap);
    return;
  }
  if (ledger_.night)
    fightNight(view);
  else
    walkToShelter(view);
}

bool AutoplayBot::dealWithOverlay(const ScreenView& view) {
  std::vector<SeenOverlay> overlays = view.overlays();
  for (auto it = overlays.rbegin(); it != overlays.rend(); ++it) {
    if (it->kind == "ui_doing") {  // a task under way: its overlay takes every tap
      finger_.letGo();
      return true;
    }
    if (it->kind.rfind("ts_layer", 0) == 0) {  // a message or a reward: read, then closed
      if (it->kind == "ts_layer2") shelter_.tooLittleMeat();
      tapWhenReady("btnTS_close");
      return true;
    }
    if (it->kind == "set_layer") {
      tapWhenReady("btnPress", 0);
      return true;
    }
  }
  return false;
}

void AutoplayBot::faceDefeat() {
  finger_.letGo();
  long frame = engine_.clock().frame();
  if (finger_.canTap("btnRelive_video")) {
    if (frame - last_revive_frame_ >= kReviveRetry && tapWhenReady("btnRelive_video")) last_revive_frame_ = frame;
    return;
  }
  // No revive left in this visit: the night is lost; back to the title to start again.
  if (frame - last_tap_frame_ < kTapPause || !finger_.canTap("btnEndMain")) return;
  if (in_night_) endNight(false);
  if (done_) return;
  if (tapWhenReady("btnEndMain")) log_.leftForTitle();
}

void AutoplayBot::fightNight(const ScreenView& view) {
  std::vector<SeenEnemy> enemies = view.enemies();
  tally_.update(enemies, view.damageNumbers());
  bool strike_ready = view.shows("btn_skill0") && !view.showsOverlay("sp_fly");
  if (strike_ready && Marksman::worthAnAirStrike(enemies) && tapWhenReady("btnSkill", 0)) return;
  Marksman::Stick stick = marksman_.aim(view.gunner(), enemies, tally_);
  if (stick.held)
    finger_.hold(stick.h, stick.v);
  else
    finger_.letGo();
}

void AutoplayBot::walkToShelter(const ScreenView& view) {
  SeenGunner g = view.gunner();
  if (!g.shown) return;
  float h = std::fabs(g.x) > kDoorHalfWidth ? std::clamp(-g.x, -1.0f, 1.0f) : 0.0f;
  finger_.hold(std::round(h * 100.0f) / 100.0f, 1.0f);
}

}  // namespace host
