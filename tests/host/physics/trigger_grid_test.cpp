// The trigger grid against plain pairwise tests: every overlapping box is offered, and once,
// whether it is small, spans many cells, lies far outside the battlefield or is broken.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <random>

#include "host/physics/trigger_grid.h"

namespace {

// Takes a centre and full sizes and returns the low corner followed by the high corner. Sizes of 0
// give a single point.
host::Aabb around(float x, float y, float w, float h) { return {x - w / 2, y - h / 2, x + w / 2, y + h / 2}; }

TEST(TriggerGrid, OffersEveryOverlapExactlyOnce) {
  // The fixed seed repeats the same boxes on each run, so a query and box number in a failure
  // message can be looked at again.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> x(-10, 10), y(-7, 5), size(0.05f, 1.5f);
  std::vector<host::Aabb> filed;
  for (int i = 0; i < 300; ++i) filed.push_back(around(x(rng), y(rng), size(rng), size(rng)));
  filed.push_back(around(0, -1, 14, 3));    // a battlefield-wide sight area
  filed.push_back(around(40, 30, 1, 1));    // far outside the cells
  filed.push_back(around(-3, 0, 0, 0));     // a point
  host::TriggerGrid grid;
  grid.build(filed);

  std::vector<host::Aabb> queries;
  for (int i = 0; i < 200; ++i) queries.push_back(around(x(rng), y(rng), size(rng), size(rng)));
  // These three queries are aimed at the special boxes filed last, which random ones might never
  // reach. The second spans 39.95 to 40.45 in x, inside the far box's 39.5 to 40.5.
  queries.push_back(around(0, 0, 30, 20));  // the whole field
  queries.push_back(around(40.2f, 30, 0.5f, 0.5f));
  queries.push_back(around(-3, 0, 0.1f, 0.1f));

  for (size_t q = 0; q < queries.size(); ++q) {
    std::map<uint32_t, int> offered;
    grid.query(queries[q], [&](uint32_t i) { ++offered[i]; });
    // The grid may offer boxes that do not overlap, so extras are accepted here. Being offered
    // twice or being missed is what fails.
    for (auto [i, times] : offered) ASSERT_EQ(times, 1) << "query " << q << " box " << i;
    for (uint32_t i = 0; i < filed.size(); ++i)
      if (host::overlaps(queries[q], filed[i])) {
        ASSERT_EQ(offered.count(i), 1u) << "query " << q << " missed box " << i;
      }
  }
}

TEST(TriggerGrid, LargeBoxesAreOfferedWithoutFillingCells) {
  host::TriggerGrid grid;
  std::vector<host::Aabb> filed{around(0, -1, 14, 3), around(5, -1, 0.5f, 0.5f)};
  grid.build(filed);
  std::vector<uint32_t> offered;
  // The wide box covers x from -7 to 7 and so contains the query at -5, while the small one sits
  // at x = 5.
  grid.query(around(-5, -1, 0.2f, 0.2f), [&](uint32_t i) { offered.push_back(i); });
  EXPECT_EQ(offered, std::vector<uint32_t>{0}) << "the wide box is offered, the far small one is not";
}

TEST(TriggerGrid, BrokenCoordinatesDoNotLeaveTheGrid) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  host::TriggerGrid grid;
  std::vector<host::Aabb> filed{{nan, nan, nan, nan}, {-inf, -inf, inf, inf}, {1e30f, 1e30f, 2e30f, 2e30f}};
  grid.build(filed);
  // The first query only has to return. The second truly overlaps the infinite box, so something
  // must be offered in the end.
  int offered = 0;
  grid.query({nan, 0, 1, nan}, [&](uint32_t) { ++offered; });
  grid.query(around(0, 0, 1, 1), [&](uint32_t) { ++offered; });
  EXPECT_GT(offered, 0);
}

}  // namespace
