#include "host/autoplay/line_of_fire.h"

#include <algorithm>
#include <cmath>

#include "host/autoplay/enemy_kinds.h"

namespace host {

namespace {

// The shots fly between these heights above the gunner's feet.
constexpr float kLineLow = 0.04f, kLineHigh = 0.64f;
// Where the gunner can stand at night: between the battlefield's bottom and the shelter.
constexpr float kLowestRow = -2.95f, kHighestRow = 0.27f;

// The rows from which the line of fire overlaps the enemy's body.
Rows bodyRows(const SeenEnemy& e) { return {e.y - kLineHigh, e.y + traitsOf(e).body_height - kLineLow}; }

// The bands with the rows of cut taken out.
std::vector<Rows> without(const std::vector<Rows>& bands, Rows cut) {
  std::vector<Rows> out;
  for (const Rows& b : bands) {
    if (cut.high <= b.low || cut.low >= b.high) {
      out.push_back(b);
      continue;
    }
    if (cut.low > b.low) out.push_back({b.low, cut.low});
    if (cut.high < b.high) out.push_back({cut.high, b.high});
  }
  return out;
}

}  // namespace

Rows rowsOnto(const SeenEnemy& target) {
  Rows r = bodyRows(target);
  return {std::max(r.low, kLowestRow), std::min(r.high, kHighestRow)};
}

std::vector<Rows> clearRows(const SeenGunner& g, const SeenEnemy& target, const std::vector<SeenEnemy>& enemies) {
  std::vector<Rows> bands{rowsOnto(target)};
  float side = target.x < g.x ? -1.0f : 1.0f;
  float distance = (target.x - g.x) * side;
  for (const SeenEnemy& e : enemies) {
    float ahead = (e.x - g.x) * side;
    if (!(e.ref == target.ref) && ahead > 0 && ahead < distance) bands = without(bands, bodyRows(e));
  }
  bands.erase(std::remove_if(bands.begin(), bands.end(), [](const Rows& b) { return b.high <= b.low; }), bands.end());
  return bands;
}

std::optional<float> nearestRow(const std::vector<Rows>& rows, float y, float margin) {
  std::optional<float> best;
  for (const Rows& b : rows) {
    if (b.high - b.low < 2 * margin) continue;
    float row = std::clamp(y, b.low + margin, b.high - margin);
    if (!best || std::fabs(row - y) < std::fabs(*best - y)) best = row;
  }
  return best;
}

bool within(const std::vector<Rows>& rows, float y, float margin) {
  return std::any_of(rows.begin(), rows.end(), [&](const Rows& b) { return y >= b.low + margin && y <= b.high - margin; });
}

}  // namespace host
