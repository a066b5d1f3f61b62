// The shape of a trigger area or collider, in the object's local units before its world scale.
// A box is centred on the object plus offset; a circle has a radius.
#pragma once
#include <string>
#include <vector>

#include "host/fields.h"

namespace host {

struct ShapeDef {
  std::string shape = "box";        // "box" or "circle"
  std::vector<float> size{1, 1};    // box width and height
  float radius = 0.5f;              // circle radius
  std::vector<float> offset{0, 0};  // centre relative to the object
  std::string layer = "default";    // physics layer; the layer matrix says which layers meet

  void describe(FieldVisitor& v) {
    v.field("shape", shape);
    v.field("size", size);
    v.field("radius", radius);
    v.field("offset", offset);
    v.field("layer", layer);
  }
};

}  // namespace host
