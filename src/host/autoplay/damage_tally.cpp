#include "host/autoplay/damage_tally.h"

#include <algorithm>
#include <cmath>

#include "host/autoplay/enemy_kinds.h"

namespace host {

namespace {

// A hit's number comes up a unit above the enemy's feet and rises a little from there.
constexpr float kNumberAbove = 1.15f;
constexpr float kNumberNear = 0.6f;
// A number this big is an explosion's, not a shot's.
constexpr int kBiggestShot = 400;

int lookOf(const SeenEnemy& e) { return e.boss ? 10 + e.kind : e.kind; }

}  // namespace

void DamageTally::update(const std::vector<SeenEnemy>& enemies, const std::vector<SeenNumber>& numbers) {
  // The enemies that are gone have shown what their look takes.
  for (const Taken& t : taken_) {
    bool still_there = std::any_of(enemies.begin(), enemies.end(), [&](const SeenEnemy& e) { return e.ref == t.enemy; });
    if (!still_there && t.damage > 0 && !t.blasted) to_bring_down_[t.look] = t.damage;
  }
  std::vector<Taken> now;
  for (const SeenEnemy& e : enemies) {
    auto it = std::find_if(taken_.begin(), taken_.end(), [&](const Taken& t) { return t.enemy == e.ref; });
    now.push_back(it != taken_.end() ? *it : Taken{e.ref, lookOf(e), 0});
  }
  taken_.swap(now);

  std::vector<ObjRef> floating;
  for (const SeenNumber& n : numbers) {
    floating.push_back(n.ref);
    if (std::find(numbers_seen_.begin(), numbers_seen_.end(), n.ref) != numbers_seen_.end()) continue;
    if (n.value <= kBiggestShot) shot_damage_ = n.value;
    // The hit belongs to the enemy it came up over.
    Taken* hit = nullptr;
    float nearest = kNumberNear;
    for (size_t i = 0; i < enemies.size(); ++i) {
      float d = std::hypot(n.x - enemies[i].x, n.y - kNumberAbove - enemies[i].y);
      if (d < nearest) {
        nearest = d;
        hit = &taken_[i];
      }
    }
    if (!hit) continue;
    hit->damage += n.value;
    hit->blasted = hit->blasted || n.value > kBiggestShot;
  }
  numbers_seen_.swap(floating);
}

int DamageTally::shotsLeft(const SeenEnemy& e) const {
  auto known = to_bring_down_.find(lookOf(e));
  float to_die = known != to_bring_down_.end() ? known->second : traitsOf(e).toughness * shot_damage_;
  auto it = std::find_if(taken_.begin(), taken_.end(), [&](const Taken& t) { return t.enemy == e.ref; });
  float left = to_die - (it != taken_.end() ? it->damage : 0);
  return std::max(1, static_cast<int>(std::ceil(left / std::max(1, shot_damage_))));
}

}  // namespace host
