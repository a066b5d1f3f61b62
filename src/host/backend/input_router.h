// Turns pointer presses, drags and keys into game input: a press on a button taps it; a press
// in the lower left half starts the floating joystick there; the arrow keys and WASD hold the
// stick; Escape and Enter press the buttons marked with them; while an ad covers the screen
// only its close button (or Escape) takes presses.
#pragma once
#include <cstdint>

#include "host/backend/screen_mapping.h"
#include "host/input/joystick.h"
#include "host/object_handle.h"
#include "host/scene_find.h"
#include "host/ui/widgets.h"

namespace host {

class Engine;
class Joystick;

class InputRouter {
 public:
  enum class Direction { Left, Right, Up, Down };
  static constexpr int64_t kMouse = -1;  // the mouse's pointer id; fingers use their own

  // A pointer went down, moved or went up at a logical screen point (pixels, origin top left).
  void pointerDown(Engine& engine, int64_t pointer, float x, float y);
  void pointerMoved(Engine& engine, int64_t pointer, float x, float y);
  void pointerUp(Engine& engine, int64_t pointer);
  // A direction key was pressed or let go.
  void directionKey(Engine& engine, Direction d, bool down);
  // Escape or Enter was pressed: the topmost visible button marked with the key that a tap
  // could reach (no button or modal panel above covers its centre) is pressed. Escape closes
  // an ad on screen. False when nothing took the key.
  bool shortcutKey(Engine& engine, ButtonKey key);
  // Lets go of everything: the stick, the keys held, the pointer dragging it.
  void releaseAll(Engine& engine);
  // Once per frame: while an ad covers the screen the stick is let go.
  void update(Engine& engine);

  // Whether a logical point is where the joystick may start: the lower left of the screen
  // (x < 640, y > 240). Presses there on a button or a modal panel still go to those.
  static bool inStickZone(float x, float y);

 private:
  Joystick* stick(Engine& engine);
  bool keysHeld() const { return held_[0] || held_[1] || held_[2] || held_[3]; }
  void driveFromKeys(Engine& engine);
  // The held direction keys drive the stick, or it is let go when none is held.
  void followKeys(Engine& engine);

  static constexpr int64_t kNoPointer = INT64_MIN;
  int64_t stick_pointer_ = kNoPointer;  // the pointer dragging the stick
  SceneFind<Joystick> stick_;           // the stick it drags
  ScreenPoint base_;
  bool held_[4] = {false, false, false, false};
};

}  // namespace host
