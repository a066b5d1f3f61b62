/*
 * Shares one joystick between a dragging pointer and the direction keys, and sends other presses
 * to buttons or the ad. stick_pointer_ says who has the stick: while it names a pointer the keys
 * are only recorded in held_, and when that pointer goes up followKeys hands the stick to the keys
 * still down. The stick is fetched through stick(), which also forgets the dragging pointer when
 * the stick has changed. update has to run each frame for an ad to take the stick away.
 */
#include "host/backend/input_router.h"

#include "host/backend/ad_overlay.h"
#include "host/backend/stick_axes.h"
#include "host/bindings.h"
#include "host/engine.h"
#include "host/input/joystick.h"
#include "host/scene_object.h"

namespace host {

bool InputRouter::inStickZone(float x, float y) {
  return x >= 0 && x < kLogicalWidth / 2.0f && y > kLogicalHeight / 3.0f && y <= kLogicalHeight;
}

Joystick* InputRouter::stick(Engine&) {
  bool anew = false;
  Joystick* found = stick_.get(&anew);
  // The stick it knew is gone (a new scene): whatever dragged it has nothing to drag.
  if (anew) stick_pointer_ = kNoPointer;
  return found;
}

void InputRouter::pointerDown(Engine& engine, int64_t pointer, float x, float y) {
  if (engine.ads().showing()) {
    pressAdOverlay(engine, x, y);
    return;
  }
  if (SceneObject* button = engine.buttonAt(x, y)) {
    engine.press(*button);
    return;
  }
  Joystick* js = stick(engine);
  if (!js || !js->activated() || stick_pointer_ != kNoPointer || !inStickZone(x, y) || engine.inputBlockedAt(x, y))
    return;
  stick_pointer_ = pointer;
  base_ = {x, y};
  js->base_x = js->knob_x = x;
  js->base_y = js->knob_y = y;
  // Base and knob both start under the pointer, so there is no deflection until it moves.
  js->drag(0, 0);
}

void InputRouter::pointerMoved(Engine& engine, int64_t pointer, float x, float y) {
  if (pointer != stick_pointer_ || engine.ads().showing()) return;
  Joystick* js = stick(engine);
  // The id is tested again because stick() drops the pointer when it finds a new stick.
  if (!js || pointer != stick_pointer_) return;
  StickAxes axes = stickAxes(x - base_.x, y - base_.y, js->radius, js->dead_zone);
  ScreenPoint knob = knobPosition(base_, {x, y}, js->radius);
  js->knob_x = knob.x;
  js->knob_y = knob.y;
  js->drag(axes.h, axes.v);
}

void InputRouter::pointerUp(Engine& engine, int64_t pointer) {
  if (pointer != stick_pointer_) return;
  stick_pointer_ = kNoPointer;
  followKeys(engine);
}

void InputRouter::directionKey(Engine& engine, Direction d, bool down) {
  // Recorded even when the key has no effect now, so a key let go during a drag or an ad is not
  // taken as held later.
  held_[static_cast<int>(d)] = down;
  if (stick_pointer_ != kNoPointer || engine.ads().showing()) return;  // a finger on the stick wins
  followKeys(engine);
}

bool InputRouter::shortcutKey(Engine& engine, ButtonKey key) {
  if (engine.ads().showing()) {
    if (key != ButtonKey::Escape) return false;
    escapeAdOverlay(engine);
    return true;
  }
  std::vector<SceneObject*> buttons = engine.visibleButtons();
  // Walked from the back, so of two buttons marked with the key the later in the list is tried
  // first.
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
    SceneObject& button = **it;
    if (!button.getComponent<Button>()->answers(key)) continue;
    if (!engine.tapReaches(button)) continue;  // under a dialog: a tap would not reach it
    engine.press(button);
    return true;
  }
  return false;
}

void InputRouter::followKeys(Engine& engine) {
  Joystick* js = stick(engine);
  if (!js) return;
  if (keysHeld())
    driveFromKeys(engine);
  else
    js->release();
}

void InputRouter::driveFromKeys(Engine& engine) {
  Joystick* js = stick(engine);
  if (!js) return;
  StickAxes axes = keyAxes(held_[int(Direction::Left)], held_[int(Direction::Right)], held_[int(Direction::Up)],
                           held_[int(Direction::Down)]);
  js->dragFromRest(axes.h, axes.v, kStickRestX, kStickRestY);
}

void InputRouter::releaseAll(Engine& engine) {
  stick_pointer_ = kNoPointer;
  for (bool& h : held_) h = false;
  if (Joystick* js = stick(engine)) js->release();
}

void InputRouter::update(Engine& engine) {
  if (!engine.ads().showing()) return;
  stick_pointer_ = kNoPointer;
  // held_ is kept, unlike in releaseAll, so the keys' state is still right after the ad.
  if (Joystick* js = stick(engine); js && js->dragged()) js->release();
}

}  // namespace host
