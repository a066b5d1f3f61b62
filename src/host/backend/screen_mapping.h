// The logical screen and its relation to the world: 1280x720 logical pixels (origin top
// left, y down), 100 pixels per world unit, the camera centre in the middle of the screen.
#pragma once
#include "host/math.h"

namespace host {

constexpr int kLogicalWidth = 1280;
constexpr int kLogicalHeight = 720;
constexpr float kPixelsPerUnit = 100.0f;

struct ScreenPoint {
  float x = 0, y = 0;
};

// Where a world point appears on the logical screen.
inline ScreenPoint worldToScreen(float wx, float wy, Vec3 camera) {
  return {kLogicalWidth / 2.0f + (wx - camera.x) * kPixelsPerUnit,
          kLogicalHeight / 2.0f - (wy - camera.y) * kPixelsPerUnit};
}

// The world point under a logical screen point.
inline Vec3 screenToWorld(float sx, float sy, Vec3 camera) {
  return {camera.x + (sx - kLogicalWidth / 2.0f) / kPixelsPerUnit,
          camera.y + (kLogicalHeight / 2.0f - sy) / kPixelsPerUnit, 0};
}

}  // namespace host
