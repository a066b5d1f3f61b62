/*
 * Sets the text, then starts a short rise and a timed removal that needs no further calls.
 */
#include "combat/up_txt.h"

#include <vector>

#include "host/math.h"
#include "host/scene_object.h"
#include "host/services.h"
#include "host/tween/tweens.h"

namespace {
constexpr float kRise = 0.3f;
constexpr float kRiseSeconds = 0.1f;
constexpr float kLifeSeconds = 0.3f;
}  // namespace

void UpTxt::describe(host::FieldVisitor& v) {
  v.binding("txt", txt);
  v.field("is_baoji", is_baoji);
}

void UpTxt::initText(int value, bool is_zhong_ji) {
  is_baoji = is_zhong_ji;
  txt->setText("-" + std::to_string(value));
  if (is_baoji) {
    // Starting at a tenth of full size, the number grows to 1.2 while it rises.
    object().setLocalScale({0.1f, 0.1f, 1});
    host::tweens().scaleTo(object(), {1.2f, 1.2f, 1}, kRiseSeconds);
  }
  riseAndVanish();
}

void UpTxt::initTextEx(const std::string& value) {
  txt->setText(value);
  riseAndVanish();
}

void UpTxt::act_over() { object().destroy(); }

void UpTxt::riseAndVanish() {
  // The target is taken from the current height, so the object must be in place before its text is
  // set.
  host::tweens().moveWorldY(object(), object().worldPosition().y + kRise, kRiseSeconds);
  object().destroy(kLifeSeconds);
}
