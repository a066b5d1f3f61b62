// Floating numbers and one-shot effects of the fight, created in the depth layer or attached
// to an object so that they follow it.
#include <string>
#include <vector>

#include "combat/efx.h"
#include "combat/up_txt.h"
#include "core/game.h"
#include "host/math.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/services.h"

namespace {
constexpr float kNumberDepth = -30;  // in front of everything on the battlefield
constexpr float kAttachedDepth = -1;

struct NumberKind {
  const char* template_path;
  const char* word;  // shown instead of the number when set
};
constexpr NumberKind kNumberKinds[] = {
    {"Pre/up_txt_b", nullptr},       // 0 normal hit
    {"Pre/up_txt_b", nullptr},       // 1 critical hit
    {"Pre/up_txt_sk", "秒杀"},       // 2 instant kill
    {"Pre/up_txt_burn", nullptr},    // 3 burn tick
    {"Pre/up_txt_miss", "枪没子弹"},  // 4 out of bullets
};
constexpr int kNumberKindCount = sizeof(kNumberKinds) / sizeof(kNumberKinds[0]);
constexpr int kCriticalKind = 1;

void startEffect(host::SceneObject& parent, const std::string& t_str, host::Vec3 pos, int index) {
  host::instantiateUnder(parent, "Pre/" + t_str, pos)->require<Efx>().initEfx(t_str, index);
}
}  // namespace

void Game::addNum(int t_num, host::Vec3 pos, int num_type) {
  if (num_type < 0 || num_type >= kNumberKindCount) return;
  const NumberKind& kind = kNumberKinds[num_type];
  UpTxt& text = host::instantiateUnder(*sp_layer, kind.template_path, {pos.x, pos.y + 1, kNumberDepth})->require<UpTxt>();
  if (kind.word)
    text.initTextEx(kind.word);
  else
    text.initText(t_num, num_type == kCriticalKind);
}

void Game::addNum2(host::SceneObject* target, int t_num, host::Vec3 pos, bool is_zhong_ji) {
  host::instantiateUnder(*target, "Pre/up_txt", {pos.x, pos.y, kAttachedDepth})->require<UpTxt>().initText(t_num, is_zhong_ji);
}

void Game::addEfx(const std::string& t_str, host::Vec3 pos, int index) { startEffect(*sp_layer, t_str, pos, index); }

void Game::addEfx2(host::SceneObject* target, const std::string& t_str, host::Vec3 pos, int index) {
  startEffect(*target, t_str, pos, index);
}
