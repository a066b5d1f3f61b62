// Lining up a shot: the rows the gunner can stand in so that its line of fire crosses an
// enemy's body while no nearer body on that side stands in the way.
#pragma once
#include <optional>
#include <vector>

#include "host/autoplay/screen_view.h"

namespace host {

// A band of rows (heights of the gunner's feet, world units), low to high.
struct Rows {
  float low = 0, high = 0;
};

// The rows from which a shot at target reaches its body first: within reach of its body,
// where the gunner can walk, and clear of every enemy between the gunner and it. Empty when
// other bodies cover it from every row.
std::vector<Rows> clearRows(const SeenGunner& gunner, const SeenEnemy& target, const std::vector<SeenEnemy>& enemies);
// Every walkable row from which a shot crosses the target's body, whatever is in the way.
Rows rowsOnto(const SeenEnemy& target);

// The row of rows nearest to y that lies at least margin inside its band; none when no band
// is that wide.
std::optional<float> nearestRow(const std::vector<Rows>& rows, float y, float margin);
// Whether y lies at least margin inside one of the bands.
bool within(const std::vector<Rows>& rows, float y, float margin);

}  // namespace host
