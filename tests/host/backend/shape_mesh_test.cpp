// The triangle meshes that fill panels and discs: rounded corners, turns and circles.
#include <gtest/gtest.h>

#include <cmath>

#include "host/backend/shape_mesh.h"

namespace {

// Whether any triangle of the mesh covers the point.
bool covers(const host::ShapeMesh& m, float px, float py) {
  auto cross = [](float ax, float ay, float bx, float by, float cx, float cy) {
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
  };
  for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
    const float* a = &m.xy[2 * m.indices[i]];
    const float* b = &m.xy[2 * m.indices[i + 1]];
    const float* c = &m.xy[2 * m.indices[i + 2]];
    float d1 = cross(a[0], a[1], b[0], b[1], px, py);
    float d2 = cross(b[0], b[1], c[0], c[1], px, py);
    float d3 = cross(c[0], c[1], a[0], a[1], px, py);
    bool has_neg = d1 < 0 || d2 < 0 || d3 < 0, has_pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(has_neg && has_pos)) return true;
  }
  return false;
}

}  // namespace

TEST(ShapeMesh, RoundedRectKeepsItsBodyAndCutsItsCorners) {
  // 200 x 100 around (300, 200), corners of radius 20.
  host::ShapeMesh m = host::roundedRectMesh(300, 200, 200, 100, 20, 8, 0);
  struct Case {
    float x, y;
    bool inside;
  };
  const Case cases[] = {
      {300, 200, true},  {205, 200, true},  {395, 200, true},  {300, 155, true},  {300, 245, true},
      {201, 151, false}, {399, 151, false}, {399, 249, false}, {201, 249, false},  // the cut corners
      {212, 162, true},  {388, 162, true},  {388, 238, true},  {212, 238, true},   // inside each arc
      {405, 200, false}, {300, 255, false},
  };
  for (const Case& c : cases) EXPECT_EQ(covers(m, c.x, c.y), c.inside) << c.x << ", " << c.y;
}

TEST(ShapeMesh, SquareCornersAndTurns) {
  host::ShapeMesh square = host::roundedRectMesh(0, 0, 100, 40, 0, 8, 0);
  EXPECT_TRUE(covers(square, 49, 19));
  // A quarter turn stands the rectangle on its end.
  host::ShapeMesh turned = host::roundedRectMesh(0, 0, 100, 40, 0, 8, 90);
  EXPECT_TRUE(covers(turned, 0, 45));
  EXPECT_FALSE(covers(turned, 45, 0));
  // The radius never exceeds half the short side: a pill, not a bow tie.
  host::ShapeMesh pill = host::roundedRectMesh(0, 0, 100, 40, 500, 8, 0);
  EXPECT_TRUE(covers(pill, 0, 19));
  EXPECT_TRUE(covers(pill, 49, 0));
  EXPECT_FALSE(covers(pill, 49, 19));
  EXPECT_TRUE(host::roundedRectMesh(0, 0, 0, 40, 5, 8, 0).indices.empty());
}

TEST(ShapeMesh, Circle) {
  host::ShapeMesh disc = host::circleMesh(50, 50, 10, 32);
  EXPECT_TRUE(covers(disc, 50, 50));
  EXPECT_TRUE(covers(disc, 59, 50));
  EXPECT_FALSE(covers(disc, 58, 58));
  EXPECT_TRUE(host::circleMesh(50, 50, 0, 32).indices.empty());
}
