/*
 * Builds triangle lists for rounded rectangles and discs out of two pieces, plain rectangles and
 * fans of slices. A rounded rectangle is assembled around the origin and then turned and moved to
 * its place, while a disc is built where it stands. Sizes that enclose no area give an empty mesh.
 */
#include "host/backend/shape_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "host/math.h"

namespace host {

namespace {

struct MeshBuilder {
  ShapeMesh mesh;

  int vertex(float x, float y) {
    mesh.xy.push_back(x);
    mesh.xy.push_back(y);
    return static_cast<int>(mesh.xy.size() / 2) - 1;
  }
  void triangle(int a, int b, int c) { mesh.indices.insert(mesh.indices.end(), {a, b, c}); }
  // Empty bands are skipped, which happens when the corners take up a whole side.
  void rect(float x0, float y0, float x1, float y1) {
    if (x1 <= x0 || y1 <= y0) return;
    int a = vertex(x0, y0), b = vertex(x1, y0), c = vertex(x1, y1), d = vertex(x0, y1);
    triangle(a, b, c);
    triangle(a, c, d);
  }
  // A slice of a disc around (cx, cy) from angle `from` over `sweep` radians.
  void fan(float cx, float cy, float radius, float from, float sweep, int segments) {
    int centre = vertex(cx, cy);
    int previous = vertex(cx + radius * std::cos(from), cy + radius * std::sin(from));
    // Each slice starts from the rim vertex that ended the one before, so neighbours share an edge
    // exactly and leave no seam.
    for (int i = 1; i <= segments; ++i) {
      float t = from + sweep * i / segments;
      int next = vertex(cx + radius * std::cos(t), cy + radius * std::sin(t));
      triangle(centre, previous, next);
      previous = next;
    }
  }
  // Turns every vertex about the origin by degrees (clockwise with y down), then moves it.
  void place(float cx, float cy, float degrees) {
    // The turn is about (0, 0), so the shape must still be centred there when this runs.
    float a = degToRad(degrees), ca = std::cos(a), sa = std::sin(a);
    for (size_t i = 0; i + 1 < mesh.xy.size(); i += 2) {
      float x = mesh.xy[i], y = mesh.xy[i + 1];
      mesh.xy[i] = cx + x * ca - y * sa;
      mesh.xy[i + 1] = cy + x * sa + y * ca;
    }
  }
};

}  // namespace

ShapeMesh roundedRectMesh(float cx, float cy, float w, float h, float radius, int segments, float angle) {
  MeshBuilder b;
  if (w <= 0 || h <= 0) return b.mesh;
  // At most half the shorter side: a 100 x 40 panel with radius 30 gets 20, which makes hy 0 and
  // leaves the two side bands empty.
  radius = std::clamp(radius, 0.0f, std::min(w, h) / 2);
  if (radius <= 0 || segments <= 0) {
    b.rect(-w / 2, -h / 2, w / 2, h / 2);
  } else {
    // A cross of three bands, and a quarter disc in each corner.
    float hx = w / 2 - radius, hy = h / 2 - radius;
    b.rect(-hx, -h / 2, hx, h / 2);
    b.rect(-w / 2, -hy, -hx, hy);
    b.rect(hx, -hy, w / 2, hy);
    const float quarter = 0.5f * kPi;
    // With y down, angles grow clockwise from the right: two quarters point left and three point
    // up, so this fan fills the top left corner.
    b.fan(-hx, -hy, radius, 2 * quarter, quarter, segments);
    b.fan(hx, -hy, radius, 3 * quarter, quarter, segments);
    b.fan(hx, hy, radius, 0, quarter, segments);
    b.fan(-hx, hy, radius, quarter, quarter, segments);
  }
  b.place(cx, cy, angle);
  return b.mesh;
}

ShapeMesh circleMesh(float cx, float cy, float radius, int segments) {
  MeshBuilder b;
  // Fewer than three steps around would enclose no area.
  if (radius > 0 && segments >= 3) b.fan(cx, cy, radius, 0, 2 * kPi, segments);
  return b.mesh;
}

}  // namespace host
