/*
 * Plays one sound per showing, picked by day_state_index in the frame the banner appears, so the
 * phase must be set by then; other phases stay silent.
 */
#include "core/banner_sting.h"

#include "core/day_state.h"
#include "core/game.h"
#include "core/sound.h"

void BannerSting::describe(host::FieldVisitor& v) {
  v.binding("day_sound", day_sound);
  v.binding("night_sound", night_sound);
}

void BannerSting::frameTick() {
  if (!watch_.justShown()) return;
  const Game* game = Game::share();
  if (!game) return;
  if (game->day_state_index == day_state::kDayBanner && day_sound) playSound(day_sound);
  if (game->day_state_index == day_state::kNightBanner && night_sound) playSound(night_sound);
}
