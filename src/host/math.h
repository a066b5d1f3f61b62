// Small vector types shared by the host and the game: positions are (x, y, z) in world units.
// Angles are degrees, counter-clockwise about z from the up direction (0, 1).
#pragma once
#include <cmath>

namespace host {

struct Vec3 {
  float x = 0, y = 0, z = 0;
  Vec3() = default;
  Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
  bool operator!=(const Vec3& o) const { return !(*this == o); }
};

constexpr float kPi = 3.14159265358979323846f;
inline float degToRad(float d) { return d * kPi / 180.0f; }
inline float radToDeg(float r) { return r * 180.0f / kPi; }

// The direction of angle t: the up vector turned counter-clockwise by t degrees.
inline Vec3 directionOf(float degrees) {
  float r = degToRad(degrees);
  return {-std::sin(r), std::cos(r), 0};
}

// Unsigned angle in degrees (0 to 180) between (dx, dy) and the up direction.
inline float angleFromUp(float dx, float dy) {
  float len = std::sqrt(dx * dx + dy * dy);
  if (len <= 0) return 0;
  float c = dy / len;
  if (c > 1) c = 1;
  if (c < -1) c = -1;
  return radToDeg(std::acos(c));
}

}  // namespace host
