// Where sprites and skeleton parts land on screen through the camera and their parents.
#include <gtest/gtest.h>

#include "host/backend/sprite_quad.h"

using host::Placement;
using host::Quad;
using host::Vec3;

namespace {

const Vec3 kCamera{0, -0.8f, 0};

void expectQuad(const Quad& q, const Quad& want, const char* what) {
  EXPECT_NEAR(q.cx, want.cx, 1e-3f) << what;
  EXPECT_NEAR(q.cy, want.cy, 1e-3f) << what;
  EXPECT_NEAR(q.w, want.w, 1e-3f) << what;
  EXPECT_NEAR(q.h, want.h, 1e-3f) << what;
  EXPECT_NEAR(q.angle, want.angle, 1e-3f) << what;
  EXPECT_EQ(q.flip_h, want.flip_h) << what;
  EXPECT_EQ(q.flip_v, want.flip_v) << what;
}

}  // namespace

TEST(SpriteQuad, ObjectsLandWhereTheCameraSeesThem) {
  struct Case {
    const char* what;
    Placement at;
    float w, h;
    Quad want;
  };
  const Case cases[] = {
      {"at the camera centre", {{0, -0.8f, 0}, 0, {1, 1, 1}}, 1, 2, {640, 360, 100, 200, 0, false, false}},
      {"up and right, y grows upwards", {{2, 1.2f, 0}, 0, {1, 1, 1}}, 1, 1, {840, 160, 100, 100, 0, false, false}},
      {"scaled", {{0, -0.8f, 0}, 0, {0.5f, 2, 1}}, 2, 1, {640, 360, 100, 200, 0, false, false}},
      {"negative x scale mirrors", {{0, -0.8f, 0}, 0, {-1, 1, 1}}, 1, 1, {640, 360, 100, 100, 0, true, false}},
      {"negative y scale flips", {{0, -0.8f, 0}, 0, {1, -1, 1}}, 1, 1, {640, 360, 100, 100, 0, false, true}},
      {"counter-clockwise becomes SDL's clockwise", {{0, -0.8f, 0}, 30, {1, 1, 1}}, 1, 1,
       {640, 360, 100, 100, -30, false, false}},
  };
  for (const Case& c : cases) expectQuad(host::objectQuad(c.at, c.w, c.h, kCamera), c.want, c.what);
}

TEST(SpriteQuad, SkeletonPartsComposeWithTheObject) {
  host::SkeletonPlayer::Part part;
  part.x = 0.5f;
  part.y = 1;
  part.rotation = 20;
  part.width = 0.4f;
  part.height = 0.2f;
  host::SkeletonPlayer::Part flipped = part;  // as drawnPose() gives it for a flipped player
  flipped.x = -part.x;
  flipped.rotation = -part.rotation;
  flipped.scale_x = -1;
  struct Case {
    const char* what;
    Placement at;
    host::SkeletonPlayer::Part part;
    Quad want;
  };
  const Placement origin{{0, -0.8f, 0}, 0, {1, 1, 1}};
  const Placement facing_right{{0, -0.8f, 0}, 0, {-1, 1, 1}};
  const Case cases[] = {
      {"as posed", origin, part, {690, 260, 40, 20, -20, false, false}},
      {"object scale", {{0, -0.8f, 0}, 0, {2, 2, 1}}, part, {740, 160, 80, 40, -20, false, false}},
      {"flipped player", origin, flipped, {590, 260, 40, 20, 20, true, false}},
      {"object facing right: offset mirrored, turn reversed", facing_right, part, {590, 260, 40, 20, 20, true, false}},
      {"flipped player facing right is unmirrored", facing_right, flipped, {690, 260, 40, 20, -20, false, false}},
      {"object turned a quarter", {{0, -0.8f, 0}, 90, {1, 1, 1}}, part, {540, 310, 40, 20, -110, false, false}},
  };
  for (const Case& c : cases) expectQuad(host::partQuad(c.at, c.part, kCamera), c.want, c.what);
}
