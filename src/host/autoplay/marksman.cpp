#include "host/autoplay/marksman.h"

#include <algorithm>
#include <cmath>

#include "host/autoplay/enemy_kinds.h"
#include "host/autoplay/line_of_fire.h"

namespace host {

namespace {

constexpr float kReachFar = 5.0f;   // shots hit a body whose feet are this far ahead at most,
constexpr float kReachNear = 0.4f;  // but not one standing on the gunner's own spot
constexpr float kAimMargin = 0.12f;   // the gunner walks this far into a clear band,
constexpr float kStopMargin = 0.08f;  // stops once it is this far in,
constexpr float kStartMargin = 0.0f;  // and sets off when it has drifted out
constexpr float kSideLimit = 1.2f;      // the gunner leans towards a side no further than this,
constexpr float kFarSideLimit = 1.9f;   // or this to meet an enemy still out of reach
constexpr float kKeepTarget = 1.5f;     // a new target must be this much better to switch to
constexpr float kInLine = 2.0f;         // an enemy that can be shot from where the gunner stands
constexpr float kWalkCost = 0.8f;       // less worth per unit of height to walk
constexpr float kSecondsPerShot = 0.32f;  // the gunner's rate of fire, as it is seen to shoot

// How much dealing with the enemy now is worth: the wall damage it would do, per second of
// shooting it takes to bring down, the more the less time is left before it would reach the
// wall with the shots it needs (the cheapest harm first, the latest one before it is too late).
float threat(const SeenEnemy& e, int shots) {
  const EnemyTraits& t = traitsOf(e);
  float seconds_to_wall = std::max(0.0f, std::fabs(e.x) - kStrikingX) / t.speed;
  float seconds_to_kill = shots * kSecondsPerShot;
  float spare = std::max(0.0f, seconds_to_wall - seconds_to_kill);
  return t.danger / seconds_to_kill / (spare + 1.0f);
}

bool inReach(const SeenGunner& g, const SeenEnemy& e) {
  float ahead = std::fabs(e.x - g.x);
  return ahead > kReachNear && ahead < kReachFar;
}

int sideOf(const SeenGunner& g, const SeenEnemy& e) { return e.x < g.x ? -1 : 1; }

bool facing(const SeenGunner& g, int side) { return (side > 0) == g.faces_right; }

// The rows to shoot the target from: clear of nearer bodies when such rows exist, else any
// row onto it (the shots then hit what stands in the way, which is a threat too).
std::vector<Rows> firingRows(const SeenGunner& g, const SeenEnemy& target, const std::vector<SeenEnemy>& enemies) {
  std::vector<Rows> clear = clearRows(g, target, enemies);
  if (nearestRow(clear, g.y, kAimMargin)) return clear;
  return {rowsOnto(target)};
}

}  // namespace

const SeenEnemy* Marksman::choose(const SeenGunner& g, const std::vector<SeenEnemy>& enemies,
                                  const DamageTally& tally) const {
  const SeenEnemy* best = nullptr;
  float best_score = 0;
  for (const SeenEnemy& e : enemies) {
    std::vector<Rows> rows = firingRows(g, e, enemies);
    // The walk it takes first: up or down to a clear row, sideways to bring it within reach.
    float rise = std::fabs(nearestRow(rows, g.y, kAimMargin).value_or(g.y) - g.y);
    float across = std::max(0.0f, std::fabs(e.x - g.x) - kReachFar);
    float score = threat(e, tally.shotsLeft(e)) / (1.0f + kWalkCost * (rise + across));
    if (e.ref == target_) score *= kKeepTarget;
    if (inReach(g, e) && facing(g, sideOf(g, e)) && within(rows, g.y, kStartMargin)) score *= kInLine;
    if (!best || score > best_score) {
      best = &e;
      best_score = score;
    }
  }
  return best;
}

Marksman::Stick Marksman::aim(const SeenGunner& g, const std::vector<SeenEnemy>& enemies, const DamageTally& tally) {
  const SeenEnemy* target = choose(g, enemies, tally);
  target_ = target ? target->ref : ObjRef();
  if (!target) {
    walking_ = false;
    return {};
  }

  int side = sideOf(g, *target);
  std::vector<Rows> rows = firingRows(g, *target, enemies);
  bool faces = facing(g, side);
  bool approach = !inReach(g, *target) && g.x * side < kFarSideLimit;
  bool lined_up = within(rows, g.y, walking_ ? kStopMargin : kStartMargin);
  walking_ = approach || !faces || !lined_up;
  if (!walking_) return {};

  // The horizontal push picks the facing; it leans towards the target's side, within limits.
  float lean = approach ? 0.6f : g.x * side < kSideLimit ? 0.35f : 0.15f;
  float rise = lined_up ? 0.0f : nearestRow(rows, g.y, kAimMargin).value_or(g.y) - g.y;
  float v = std::clamp(rise * 4.0f, -1.0f, 1.0f);
  if (v != 0 && std::fabs(v) < 0.2f) v = v < 0 ? -0.2f : 0.2f;
  return {true, lean * side, std::round(v * 100.0f) / 100.0f};
}

bool Marksman::worthAnAirStrike(const std::vector<SeenEnemy>& enemies) {
  // The bombs fall between the barricades and the screen edges.
  int in_the_drop = 0;
  float danger = 0;
  for (const SeenEnemy& e : enemies) {
    float out = std::fabs(e.x);
    if (out < 2.3f || out > 5.6f) continue;
    if (e.boss) return true;
    ++in_the_drop;
    danger += traitsOf(e).danger;
  }
  return in_the_drop >= 4 || danger >= 10.0f;
}

}  // namespace host
