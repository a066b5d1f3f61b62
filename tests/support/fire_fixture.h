// The battle fixture with what the fire-support tests look at: the sounds started, an enemy's
// hit box, and whether a blast's area takes in a hit box (the same test the physics makes).
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/base/random.h"
#include "host/physics/area.h"
#include "support/battle_fixture.h"

struct FireSupport : Battle {
  // Sounds started since the last call.
  std::vector<std::string> sounds() { return engine->takeSoundsStarted(); }

  host::SceneObject& hitBoxOf(Enemy& e) { return *e.object().find("hit_range"); }

  // An enemy that stays on the bottom rows, below the gunner's line of fire, with hit points
  // enough to count every blow it takes.
  Enemy& sturdyEnemyAt(host::Vec3 feet, int hp = 100000) {
    Enemy& e = enemyAt(0, feet);
    e.enemy_hp = static_cast<float>(hp);
    return e;
  }

  // Whether the circle of a blast's area overlaps the box of a hit box, both in the world.
  static bool takesIn(const host::SceneObject& blast, const host::SceneObject& hit_box) {
    const host::ShapeDef& circle = blast.getComponent<host::Area>()->def;
    const host::ShapeDef& box = hit_box.getComponent<host::Area>()->def;
    host::Placement b = blast.worldPlacement(), h = hit_box.worldPlacement();
    float scale = std::max(std::fabs(b.scale.x), std::fabs(b.scale.y));
    float cx = b.pos.x + circle.offset[0] * b.scale.x, cy = b.pos.y + circle.offset[1] * b.scale.y;
    float r = circle.radius * scale;
    float hx = h.pos.x + box.offset[0] * h.scale.x, hy = h.pos.y + box.offset[1] * h.scale.y;
    float half_w = box.size[0] * std::fabs(h.scale.x) / 2, half_h = box.size[1] * std::fabs(h.scale.y) / 2;
    float dx = std::max(std::fabs(cx - hx) - half_w, 0.0f), dy = std::max(std::fabs(cy - hy) - half_h, 0.0f);
    return dx * dx + dy * dy <= r * r;
  }
};

// Where the fire support falls next for a copy of the game's random source: x, the side,
// then y, in this order (a seeded run lays and drops the same).
inline host::Vec3 nextDropPoint(host::RandomSource& same, float z) {
  float x = same.range(-5.5f, -2.4f);
  if (same.rangeInt(0, 100) < 50) x = same.range(2.4f, 5.5f);
  float y = same.range(-2.9f, 0.0f);
  return {x, y, z};
}

// Feet on a bottom row: the hit box stays below the gunner's shooting range.
constexpr float kLowRow = -2.4f;
