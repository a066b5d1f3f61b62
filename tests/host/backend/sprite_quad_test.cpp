// Where sprites and skeleton parts land on screen through the camera and their parents.
#include <gtest/gtest.h>

#include "host/anim/skeleton_player.h"
#include "host/backend/sprite_quad.h"
#include "sdl_copy.h"

using host::Placement;
using host::Quad;
using host::ScreenPoint;
using host::Vec3;

namespace {

// Placements in world units go through objectQuad() or partQuad(), and the resulting corners are
// compared with those of a Copy written by hand in screen pixels. With this camera, the expected
// values put world point (0, -0.8) at pixel (640, 360), with 100 pixels to the unit and y turned
// over: (2, 1.2) lands at 640 + 200 = 840 and 360 - 200 = 160. The last test needs no camera and
// cuts a quad into parts.
const Vec3 kCamera{0, -0.8f, 0};

// Compares corners by their place in the picture, not on the screen, so a mirrored quad fails
// against an unmirrored one covering the same pixels. Three corners suffice, as they fix a
// parallelogram.
void expectQuad(const Quad& q, const Copy& want, const char* what) {
  Quad w = want.corners();
  for (auto [got, expected] : {std::pair{q.top_left, w.top_left}, std::pair{q.top_right, w.top_right},
                               std::pair{q.bottom_left, w.bottom_left}}) {
    EXPECT_NEAR(got.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(got.y, expected.y, 1e-3f) << what;
  }
}

}  // namespace

TEST(SpriteQuad, ObjectsLandWhereTheCameraSeesThem) {
  struct Case {
    const char* what;
    Placement at;
    float w, h;
    Copy want;
  };
  // World angles grow counter-clockwise and Copy's clockwise, hence 30 against -30. A negative
  // scale keeps the size positive in the expected copy and shows up as a flip instead.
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
  // Mirroring a pose takes all three changes: the offset and the turn change sign and the picture
  // itself is mirrored. Leaving one out would put the part on the wrong side, lean it the wrong
  // way or show it unmirrored.
  flipped.x = -part.x;
  flipped.rotation = -part.rotation;
  flipped.scale_x = -1;
  struct Case {
    const char* what;
    Placement at;
    host::SkeletonPlayer::Part part;
    Copy want;
  };
  const Placement origin{{0, -0.8f, 0}, 0, {1, 1, 1}};
  const Placement facing_right{{0, -0.8f, 0}, 0, {-1, 1, 1}};
  // The object's transform applies to the part's offset as well as to its picture. Turned 90
  // degrees, the offset (0.5, 1) becomes (-1, 0.5), so the centre is 640 - 100 = 540 and 360 - 50
  // = 310, and the angles add up to 110, which is -110 clockwise. Two mirrorings cancel out, so
  // the flipped player facing right matches the plain pose.
  const Case cases[] = {
      {"as posed", origin, part, {690, 260, 40, 20, -20, false, false}},
      {"object scale", {{0, -0.8f, 0}, 0, {2, 2, 1}}, part, {740, 160, 80, 40, -20, false, false}},
      {"flipped player", origin, flipped, {590, 260, 40, 20, 20, true, false}},
      {"object facing right: offset mirrored, turn reversed", facing_right, part, {590, 260, 40, 20, 20, true, false}},
      {"flipped player facing right is unmirrored", facing_right, flipped, {690, 260, 40, 20, -20, false, false}},
      {"object turned a quarter", {{0, -0.8f, 0}, 90, {1, 1, 1}}, part, {540, 310, 40, 20, -110, false, false}},
  };
  for (const Case& c : cases) {
    const host::SkeletonPlayer::Part& p = c.part;
    host::Affine2 placed = host::Affine2::fromParts(p.x, p.y, p.rotation, p.scale_x, p.scale_y);
    expectQuad(host::partQuad(c.at, placed, p.width, p.height, kCamera), c.want, c.what);
  }
}

TEST(SpriteQuad, PartsOfAQuadStayWhereTheyWereOnIt) {
  // A picture turned a quarter clockwise: its top edge runs down the screen.
  Quad q = Copy{100, 100, 40, 20, 90, false, false}.corners();
  // The arguments are fractions along the picture's own edges, not the screen's. The top edge runs
  // from (110, 80) to (110, 120), so half of it ends at (110, 100).
  Quad left_half = q.part(0, 0, 0.5f, 1);
  EXPECT_NEAR(left_half.top_left.x, q.top_left.x, 1e-4f);
  EXPECT_NEAR(left_half.top_left.y, q.top_left.y, 1e-4f);
  EXPECT_NEAR(left_half.top_right.y, (q.top_left.y + q.top_right.y) / 2, 1e-4f);
  // The half spans 20 along the old width of 40 and keeps the height of 20; its centre moves from
  // y 100 to y 90.
  host::RectOnScreen whole = host::rectOf(q), half = host::rectOf(left_half);
  EXPECT_NEAR(whole.cx, 100, 1e-4f);
  EXPECT_NEAR(whole.cy, 100, 1e-4f);
  EXPECT_NEAR(whole.angle, 90, 1e-3f);
  EXPECT_NEAR(half.w, 20, 1e-4f);
  EXPECT_NEAR(half.h, 20, 1e-4f);
  EXPECT_NEAR(half.cy, 90, 1e-4f) << "the left half of the picture is the upper half on screen";
}
