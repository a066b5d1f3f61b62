// Defeat, revive and leaving, and the battle scene's settings button. The defeat panel pauses
// the game and offers one revive per visit to the battle scene beside the way back to the title.
#include <memory>
#include <string>

#include "ads/video_reward.h"
#include "core/game.h"
#include "core/main_controller.h"
#include "host/base/log.h"
#include "host/base/time.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/services.h"
#include "host/store/key_value_store.h"

namespace {

const host::Vec3 kLeaveAlone{0, -193, 0};
const host::Vec3 kLeaveBesideRevive{-135, -193, 0};

// Every second defeat shows an interstitial; the count lives across visits and runs.
void countDefeatForInterstitial(Game& game) {
  Main::chaping_num += 1;
  if (Main::chaping_num >= 2) {
    Main::chaping_num = 0;
    game.showInser();
  }
  host::store().set("chaping_num", Main::chaping_num);
}

}  // namespace

void Game::dealLose() {
  // Enemies that strike in the same step as the breaking blow find the panel up already:
  // that is still the one defeat, not another one for the interstitials.
  const bool already_defeated = ui_end_lose->active();
  host::clock().setTimeScale(0);
  ui_end_lose->setActive(true);
  host::SceneObject& relive = ui_end_lose->part("btn_relive0");
  host::SceneObject& leave = ui_end_lose->part("btn_main");
  relive.setActive(false);
  leave.setLocalPosition(kLeaveAlone);
  if (relive_count == 0) {
    leave.setLocalPosition(kLeaveBesideRevive);
    relive.setActive(true);
  }
  if (!already_defeated) countDefeatForInterstitial(*this);
}

void Game::btnRelive_video(int /*index*/) {
  makeVideo(video_reward::kRevive);
}

void Game::gameRelive() {
  relive_count += 1;
  host::clock().setTimeScale(1);
  ui_end_lose->setActive(false);
  addBaseHp(total_base_max_hp);
}

void Game::btnEndMain() {
  addBaseHp(total_base_max_hp);
  releaseKorva();
  host::clock().setTimeScale(1);
  host::loadScene("Main");
}

void Game::resumeGameUnlessDefeated() {
  // Behind the defeat panel the night stays frozen: only the revive brings it back.
  if (ui_end_lose->active()) return;
  host::clock().setTimeScale(1);
}

void Game::leaveDefeatLeftOpen() {
  // A wall stored at 0 is only ever a defeat the program ended on (closed, swiped away,
  // killed) before the player left it: do the leaving now, so the day starts whole.
  if (total_base_hp != 0) return;
  host::debugLog().write("total_base_hp = 0 at start: the defeat left open is left, the wall stored full");
  addBaseHp(total_base_max_hp);
}

void Game::btnMain(int index) {
  if (index != 2) return;
  host::instantiateUnder(*other2_layer, "Pre/set_layer", {0, 0, 0});
  host::clock().setTimeScale(0);
}
