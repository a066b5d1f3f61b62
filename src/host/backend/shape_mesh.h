// Triangles for the flat shapes the renderer fills (panels with rounded corners, the joystick's
// discs), in logical pixels. Long thin triangles are avoided: they rasterise with gaps.
#pragma once
#include <vector>

namespace host {

struct ShapeMesh {
  std::vector<float> xy;     // vertex positions, x then y
  std::vector<int> indices;  // three per triangle
};

// A w x h rectangle centred on (cx, cy), corners rounded by radius with `segments` steps per
// quarter circle (0: square corners), turned angle degrees clockwise on screen.
ShapeMesh roundedRectMesh(float cx, float cy, float w, float h, float radius, int segments, float angle);

// A disc of `segments` steps around.
ShapeMesh circleMesh(float cx, float cy, float radius, int segments);

}  // namespace host
