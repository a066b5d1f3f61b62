/*
 * Passes text to the shared dialog and requests the meat video.
 */
#include "shelter/layer_ts.h"

#include "ads/video_reward.h"
#include "core/game.h"

void LayerTS::initStr(const std::string& t_str) { showText(t_str); }

void LayerTS::btnVideo() {
  close();
  Game::share()->makeVideo(video_reward::kMeat);
}
