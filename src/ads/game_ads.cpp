// The controller's side of the two ad services: starting them, interstitials, rewarded
// videos with their events, and the rewards the videos pay.
#include <memory>
#include <string>
#include <vector>

#include "ads/video_reward.h"
#include "core/game.h"
#include "core/main_controller.h"
#include "core/sound.h"
#include "host/ads/ad_event.h"
#include "host/ads/ad_services.h"
#include "host/audio/audio_source.h"
#include "host/base/log.h"
#include "host/component_ref.h"
#include "host/services.h"
#include "host/store/key_value_store.h"
#include "shelter/task_index.h"

namespace {

constexpr int kVideoMeat = 50;

}  // namespace

// The handlers are attached before the first video is requested, so that no event of that load is
// missed. Each is keyed by this, the key releaseKorva uses to take them off again.
void Game::initKorva() {
  host::primary_ads::initialize(Main::korva_id);
  RequestInterstitial();
  rewardBasedVideo = &host::RewardedVideo::instance();
  rewardBasedVideo->onLoaded.attach(
      this, [this](const void* sender, const host::AdEventArgs& args) { HandleRewardBasedVideoLoaded(sender, args); });
  rewardBasedVideo->onFailedToLoad.attach(this, [this](const void* sender, const host::AdEventArgs& args) {
    HandleRewardBasedVideoFailedToLoad(sender, args);
  });
  rewardBasedVideo->onRewarded.attach(this, [this](const void* sender, const host::AdEventArgs& args) {
    HandleRewardBasedVideoRewarded(sender, args);
  });
  rewardBasedVideo->onClosed.attach(
      this, [this](const void* sender, const host::AdEventArgs& args) { HandleRewardBasedVideoClosed(sender, args); });
  RequestRewardBasedVideo();
}

// The handlers capture this, while the rewarded video is reached through instance() and not owned
// here, so they must come off before this Game goes. Does nothing while rewardBasedVideo is null.
void Game::releaseKorva() {
  if (!rewardBasedVideo) return;
  rewardBasedVideo->onLoaded.detach(this);
  rewardBasedVideo->onFailedToLoad.detach(this);
  rewardBasedVideo->onRewarded.detach(this);
  rewardBasedVideo->onClosed.detach(this);
}

// The new object replaces the previous interstitial, so its handlers have to be attached afresh
// each time, and before load.
void Game::RequestInterstitial() {
  interstitial = std::make_unique<host::Interstitial>(Main::korva_inser);
  interstitial->onLoaded.attach(
      this, [this](const void* sender, const host::AdEventArgs& args) { HandleInterstitialLoaded(sender, args); });
  interstitial->onFailedToLoad.attach(
      this, [this](const void* sender, const host::AdEventArgs& args) { HandleInterstitialFailedToLoad(sender, args); });
  interstitial->onClosed.attach(
      this, [this](const void* sender, const host::AdEventArgs& args) { HandleInterstitialClosed(sender, args); });
  interstitial->load(host::AdRequest{});
}

// Needs an earlier RequestInterstitial, since interstitial is used unchecked. If it has not
// loaded, a fresh one is requested for a later call and the second service gets this turn,
// provided it is ready.
void Game::showInser() {
  if (interstitial->isLoaded()) {
    interstitial->show();
    return;
  }
  RequestInterstitial();
  ShowVelto();
}

void Game::ShowVelto() {
  if (host::secondary_ads::isReady()) host::secondary_ads::show();
}

void Game::RequestRewardBasedVideo() { rewardBasedVideo->load(host::AdRequest{}, Main::korva_video); }

// Showing a video stops both the room and the fight sound; HandleRewardBasedVideoClosed starts one
// of them again. When none is loaded, a request goes out and the player gets a message, but
// nothing is queued: the player has to ask again.
void Game::ShowRewardBasedVideo() {
  if (rewardBasedVideo->isLoaded()) {
    rewardBasedVideo->show();
    as_room->stop();
    as_fight->stop();
    return;
  }
  RequestRewardBasedVideo();
  makeTS(other2_layer, "視頻加載失敗！檢查網絡重試！");
}

// The index is kept until the video closes, as the reward is paid only then. Clearing the flag
// first keeps the reward event of an earlier video from paying for this one.
void Game::makeVideo(int index) {
  video_index = index;
  video_is_success = false;
  ShowRewardBasedVideo();
}

void Game::btnHelpOpen_video(int index) {
  if (index != 0) return;
  // kNone falls to the default case of videoSuccess, so watching to the end pays nothing.
  video_index = video_reward::kNone;
  ShowRewardBasedVideo();
}

void Game::btnShop_buy(int index) {
  buy_free_index = index;
  // The shop has no reward of its own: the video must not pay out whatever was asked for last.
  makeVideo(video_reward::kNone);
}

void Game::videoSuccess(int index) {
  switch (index) {
    case video_reward::kMeat:
      addRou(kVideoMeat);
      makeTS_get(other2_layer, kVideoMeat);
      break;
    case video_reward::kWeapon0:
    case video_reward::kWeapon1: {
      // The weapon rewards are consecutive, so kWeapon1 gives 2 - 1 = slot 1, stored under
      // "game_weapon_open1".
      const int slot = index - video_reward::kWeapon0;
      game_weapon_open[slot] = 1;
      host::store().set("game_weapon_open" + std::to_string(slot), 1);
      refrushWeapon();
      makeTS(other2_layer, "開啟成功");
      break;
    }
    case video_reward::kRevive:
      gameRelive();
      break;
    case video_reward::kFullRepair:
      ui_room_xiu->setActive(false);
      addDoingLayer(task::kFullRepair);
      break;
    case video_reward::kRecruit:
      recruitFoundSurvivor();
      break;
    default:
      break;
  }
}

void Game::HandleInterstitialLoaded(const void*, const host::AdEventArgs&) {}

// No retry here: the next showInser finds nothing loaded and requests again.
void Game::HandleInterstitialFailedToLoad(const void*, const host::AdEventArgs&) {}

void Game::HandleInterstitialClosed(const void*, const host::AdEventArgs&) { RequestInterstitial(); }

void Game::HandleRewardBasedVideoLoaded(const void*, const host::AdEventArgs&) {
  host::debugLog().write("HandleRewardBasedVideoLoaded event received");
}

void Game::HandleRewardBasedVideoFailedToLoad(const void*, const host::AdEventArgs&) {}

// Only notes that the reward was earned; the payment waits for the closing event.
void Game::HandleRewardBasedVideoRewarded(const void*, const host::AdEventArgs&) { video_is_success = true; }

// A video closed without a reward event leaves the flag false and pays nothing. After a revive
// video the fight sound resumes, after the others the room sound, whether or not a reward was
// paid.
void Game::HandleRewardBasedVideoClosed(const void*, const host::AdEventArgs&) {
  RequestRewardBasedVideo();
  if (video_is_success) videoSuccess(video_index);
  playSound(video_index == video_reward::kRevive ? as_fight : as_room);
}
