#include "core/game.h"
#include "core/register_game.h"
#include "host/bindings.h"

void registerAds() {
  auto& ops = host::Operations::instance();
  ops.add<Game>("showInser", &Game::showInser);
  ops.add<Game>("ShowVelto", &Game::ShowVelto);
  ops.add<Game>("RequestInterstitial", &Game::RequestInterstitial);
  ops.add<Game>("RequestRewardBasedVideo", &Game::RequestRewardBasedVideo);
  ops.add<Game>("ShowRewardBasedVideo", &Game::ShowRewardBasedVideo);
  ops.add<Game>("videoSuccess", &Game::videoSuccess);
}
