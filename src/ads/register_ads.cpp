/*
 * Makes the ad methods of Game callable by name through two registries: the two button methods go
 * into both, the rest only into the operations. The names are plain strings, so renaming a method
 * does not change the name it is looked up by.
 */
#include "core/game.h"
#include "core/register_game.h"
#include "host/bindings.h"

void registerAds() {
  auto& handlers = host::Handlers::instance();
  handlers.add<Game>("btnHelpOpen_video", &Game::btnHelpOpen_video);
  handlers.add<Game>("btnShop_buy", &Game::btnShop_buy);

  auto& ops = host::Operations::instance();
  ops.add<Game>("initKorva", &Game::initKorva);
  ops.add<Game>("releaseKorva", &Game::releaseKorva);
  ops.add<Game>("showInser", &Game::showInser);
  ops.add<Game>("ShowVelto", &Game::ShowVelto);
  ops.add<Game>("RequestInterstitial", &Game::RequestInterstitial);
  ops.add<Game>("RequestRewardBasedVideo", &Game::RequestRewardBasedVideo);
  ops.add<Game>("ShowRewardBasedVideo", &Game::ShowRewardBasedVideo);
  ops.add<Game>("makeVideo", &Game::makeVideo);
  ops.add<Game>("btnHelpOpen_video", &Game::btnHelpOpen_video);
  ops.add<Game>("btnShop_buy", &Game::btnShop_buy);
  ops.add<Game>("videoSuccess", &Game::videoSuccess);
}
