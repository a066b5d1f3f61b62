// Tweens of scene objects in game time (on tweeny): move the world y, scale, pause.
// A tween of a destroyed object is dropped; a paused object's tweens stop where they are.
#pragma once
#include <memory>

#include "host/math.h"
#include "host/object_handle.h"

namespace host {

class SceneObject;

class Tweens {
 public:
  Tweens();
  ~Tweens();
  // Moves the object's world y to `y` over `seconds` (linear). Starting a move replaces any
  // running move of the same object; scaling runs alongside.
  void moveWorldY(SceneObject& obj, float y, float seconds);
  // Scales the object's local scale to `scale` over `seconds` (linear).
  void scaleTo(SceneObject& obj, Vec3 scale, float seconds);
  // Stops all tweens of the object where they are.
  void pause(SceneObject& obj);
  // Host: advances every tween by dt game seconds.
  void advance(float dt);
  void clear();
  int running() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace host
