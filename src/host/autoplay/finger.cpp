/*
 * Carries out the bot's taps, stick pushes and ad closings through the engine's own input calls;
 * each tap first checks that it would land, while the stick remembers its last push.
 */
#include "host/autoplay/finger.h"

#include "host/backend/ad_overlay.h"
#include "host/backend/stick_axes.h"
#include "host/bindings.h"
#include "host/engine.h"
#include "host/input/joystick.h"

namespace host {

bool Finger::canTap(const std::string& handler, int index) const {
  if (engine_.ads().showing()) return false;
  SceneObject* button = engine_.topmostButton(handler, index);
  return button && engine_.tapReaches(*button);
}

bool Finger::tap(const std::string& handler, int index) {
  if (!canTap(handler, index)) return false;
  return engine_.press(*engine_.topmostButton(handler, index));
}

void Finger::hold(float h, float v) {
  Joystick* stick = stick_.get();
  if (!stick) return;
  // An unchanged push is left alone only while the stick still reports a drag; if that drag has
  // ended, the same values start a new one.
  if (holding_ && h == h_ && v == v_ && stick->dragged()) return;
  stick->dragFromRest(h, v, kStickRestX, kStickRestY);
  holding_ = stick->dragged();
  h_ = h;
  v_ = v;
}

void Finger::letGo() {
  if (Joystick* stick = stick_.get(); stick && stick->dragged()) stick->release();
  holding_ = false;
}

bool Finger::closeAd() {
  if (!engine_.ads().showing() || adSecondsLeft(engine_) > 0) return false;
  return engine_.ads().finish();
}

}  // namespace host
