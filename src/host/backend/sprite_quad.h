// Where a sprite lands on the logical screen: the object's world placement, and for skeleton
// parts the part's pose composed with it (the player's scale and horizontal flip included).
#pragma once
#include "host/anim/skeleton_player.h"
#include "host/math.h"

namespace host {

class SceneObject;

// An object's world transform: position, rotation (degrees, counter-clockwise) and scale.
struct Placement {
  Vec3 pos;
  float rotation = 0;
  Vec3 scale{1, 1, 1};
};
Placement placementOf(const SceneObject& obj);

// A sprite rectangle on the logical screen, ready for SDL: centre and size in logical pixels
// (size always positive), angle in SDL's clockwise degrees, and the mirror flags.
struct Quad {
  float cx = 0, cy = 0;
  float w = 0, h = 0;
  float angle = 0;
  bool flip_h = false, flip_v = false;
};

// A w x h rectangle (in the object's local units) centred on the object.
Quad objectQuad(const Placement& at, float w, float h, Vec3 camera);

// A skeleton part from SkeletonPlayer::pose(), drawn for a player with the given extra scale
// and flip on an object placed at `at`.
Quad partQuad(const Placement& at, const SkeletonPlayer::Part& part, float player_scale, bool flip_x,
              Vec3 camera);

}  // namespace host
