// The built-in player. Before every frame it looks at the screen and makes one move with the
// joystick or a tap, as a person would: by night it lines up with the worst threat and lets go
// to fire, calling air strikes on crowds at the barricades; by day it walks into the shelter
// and uses it; beaten, it revives once by video, then goes back to the title and starts again.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>

#include "host/autoplay/damage_tally.h"
#include "host/autoplay/finger.h"
#include "host/autoplay/ledger.h"
#include "host/autoplay/marksman.h"
#include "host/autoplay/run_log.h"
#include "host/autoplay/shelter_routine.h"

namespace host {

class Engine;

struct BotSettings {
  int nights = 0;          // stop after this many nights, cleared or lost; 0: never
  bool never_buy = false;  // spend no meat
  uint64_t seed = 0;       // for the summary
};

class AutoplayBot {
 public:
  // Progress lines go to out as the nights end.
  AutoplayBot(Engine& engine, const BotSettings& settings, std::ostream& out);

  // Looks at the screen and moves, right before each frame. False once the bot has played
  // its nights (or is stuck): it then does nothing more, and the run should end before this frame.
  bool play();
  // Why the bot gave up before its nights were played: a screen it made no progress on for
  // many minutes of play. Empty while it has not.
  const std::string& stuck() const { return stuck_; }
  // The run's summary as one line of JSON.
  std::string summary() const;

 private:
  void see(const ScreenView& view);
  void act(const ScreenView& view);
  // One way of acting per screen: each returns whether it was the screen's.
  bool dealWithOverlay(const ScreenView& view);
  void faceDefeat();
  void fightNight(const ScreenView& view);
  void walkToShelter(const ScreenView& view);
  // Taps unless the last tap was too recent for a person to have read the screen since.
  bool tapWhenReady(const std::string& handler, int index = 0);

  void beginNight();
  void endNight(bool cleared);

  Engine& engine_;
  BotSettings settings_;
  Finger finger_;
  Marksman marksman_;
  DamageTally tally_;
  ShelterRoutine shelter_;
  Ledger ledger_;
  RunLog log_;
  double game_seconds_ = 0;
  float time_scale_ = 1;  // the time scale the coming frame runs with
  long last_tap_frame_ = -1000000;
  long last_revive_frame_ = -1000000;

  bool in_night_ = false;
  NightRecord night_;
  bool defeat_shown_ = false;
  bool shelter_open_ = false;
  bool done_ = false;
  long last_progress_frame_ = 0;  // when a night last began or ended
  std::string stuck_;
};

}  // namespace host
