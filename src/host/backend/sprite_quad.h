// Where a sprite lands on the logical screen: the object's world placement, and for skeleton
// parts the part's drawn pose (player scale and flip applied) composed with it.
#pragma once
#include "host/anim/skeleton_player.h"
#include "host/math.h"
#include "host/scene_object.h"

namespace host {

class SceneObject;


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

// A skeleton part from SkeletonPlayer::drawnPose() (in the object's local units) on an
// object placed at `at`.
Quad partQuad(const Placement& at, const SkeletonPlayer::Part& part, Vec3 camera);

}  // namespace host
