// What the bot sees of the running game: the drawn objects of the scene, where they stand,
// the texts of the visible labels and the dialogs on top, read as a player reads the screen.
// It never looks at the game's own records or components.
#pragma once
#include <string>
#include <vector>

#include "host/object_handle.h"

namespace host {

class Engine;
class SceneObject;

// An enemy on the battlefield as it is drawn: its place and its look.
struct SeenEnemy {
  ObjRef ref;                           // tells one enemy from another between frames
  float x = 0, y = 0;                   // where its feet stand (world units)
  int kind = 0;                         // the look: 0 to 5 for the six kinds, the boss index for a boss
  bool boss = false;
};

// The gunner as drawn.
struct SeenGunner {
  bool shown = false;
  float x = 0, y = 0;
  bool faces_right = false;
  bool firing = false;  // the attack animation is playing: it neither moves nor turns
};

// A number floating up over the battlefield: the damage of a hit, where it landed.
struct SeenNumber {
  ObjRef ref;
  float x = 0, y = 0;
  int value = 0;  // "-40" shows 40
};

// A dialog or overlay on the top interface layer ("Pre/ts_layer2" with its text).
struct SeenOverlay {
  std::string kind;  // the last part of its template: "ts_layer", "ts_layer2", "ts_layer_get", "ui_doing", ...
  std::string text;  // its "txt" label, empty when it has none
};

class ScreenView {
 public:
  explicit ScreenView(Engine& engine);

  // The scene on screen ("Main", "Game"); empty between scenes.
  const std::string& scene() const { return scene_; }
  // Whether the object at path (names from the scene root, "ui_room/btn_xiu") is drawn.
  bool shows(const std::string& path) const;
  // The text of the label at path while it is drawn; empty otherwise.
  std::string text(const std::string& path) const;
  // The whole numbers written in that label, in order ("150/200" gives 150 and 200).
  std::vector<int> numbers(const std::string& path) const;

  std::vector<SeenEnemy> enemies() const;
  // The damage numbers floating over the battlefield.
  std::vector<SeenNumber> damageNumbers() const;
  SeenGunner gunner() const;
  // The drawn dialogs and overlays of the top interface layer, topmost last.
  std::vector<SeenOverlay> overlays() const;
  bool showsOverlay(const std::string& kind) const;

  // An ad covers the screen, and the real seconds until its close control ends it for good
  // (a rewarded video: until it has played to its end).
  bool adShowing() const { return ad_showing_; }
  double adSecondsLeft() const { return ad_seconds_left_; }

 private:
  const SceneObject* drawn(const std::string& path) const;
  // The drawn children of the drawn layer at path, in child order; none when it is hidden.
  std::vector<SceneObject*> drawnChildren(const std::string& path) const;

  const SceneObject* root_ = nullptr;
  std::string scene_;
  bool ad_showing_ = false;
  double ad_seconds_left_ = 0;
};

// The whole numbers in a text, in order; a minus sign is not part of a number.
std::vector<int> numbersIn(const std::string& text);

}  // namespace host
