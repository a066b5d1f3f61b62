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
  // Moves the object's world y from where it is to `y` over `seconds` of game time (linear),
  // keeping its world x and z as they are at each step. Replaces a running move of the same
  // object; scaling runs alongside. A duration of 0 or less moves it at once.
  void moveWorldY(SceneObject& obj, float y, float seconds);
  // Scales the object's local scale from where it is to `scale` over `seconds` (linear).
  // Replaces a running scale of the same object; moving runs alongside.
  void scaleTo(SceneObject& obj, Vec3 scale, float seconds);
  // Stops all tweens of the object where they are, for good.
  void pause(SceneObject& obj);
  // Host: advances every tween by dt game seconds; a tween lands exactly on its end value
  // when its duration has run. Tweens of destroyed objects are dropped silently.
  void advance(float dt);
  // Drops every tween (the scene is being replaced).
  void clear();
  // Tweens still running.
  int running() const;

 private:
  struct Impl;

  std::unique_ptr<Impl> impl_;
};

}  // namespace host
