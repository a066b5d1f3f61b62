// Pairs from step to step: entered, stayed, left, across the set's growth and shrinking.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/physics/overlap_pairs.h"

namespace {

using Gone = std::vector<std::pair<uint32_t, uint32_t>>;

TEST(OverlapPairs, EnteredStayedRepeatedAndGone) {
  host::OverlapPairs pairs;
  Gone gone;
  EXPECT_EQ(pairs.note(3, 7), host::OverlapPairs::Noted::Entered);
  EXPECT_EQ(pairs.note(7, 3), host::OverlapPairs::Noted::Repeated) << "the same pair either way round";
  EXPECT_EQ(pairs.note(0, 1), host::OverlapPairs::Noted::Entered);
  pairs.endStep(gone);
  EXPECT_TRUE(gone.empty());

  EXPECT_EQ(pairs.note(7, 3), host::OverlapPairs::Noted::Stayed);
  pairs.endStep(gone);
  EXPECT_EQ(gone, (Gone{{0, 1}}));
  pairs.endStep(gone);
  EXPECT_EQ(gone, (Gone{{3, 7}}));
  EXPECT_EQ(pairs.note(3, 7), host::OverlapPairs::Noted::Entered) << "a pair that left enters again";
}

// A crowd of pairs that grows the set, then dwindles so that it shrinks: nothing is lost or invented.
TEST(OverlapPairs, CrowdsGrowAndShrinkWithoutLosingPairs) {
  host::OverlapPairs pairs;
  Gone gone;
  for (uint32_t i = 0; i < 20000; ++i) ASSERT_EQ(pairs.note(i, i + 100000), host::OverlapPairs::Noted::Entered);
  pairs.endStep(gone);
  for (uint32_t i = 0; i < 20000; i += 2) ASSERT_EQ(pairs.note(i + 100000, i), host::OverlapPairs::Noted::Stayed);
  pairs.endStep(gone);
  ASSERT_EQ(gone.size(), 10000u);
  for (auto [a, b] : gone) ASSERT_TRUE(a % 2 == 1 && b == a + 100000) << a << " " << b;

  for (int round = 0; round < 3; ++round) {
    for (uint32_t i = 0; i < 10; ++i) pairs.note(2 * i, 2 * i + 100000);
    pairs.endStep(gone);
  }
  for (uint32_t i = 0; i < 10; ++i) EXPECT_EQ(pairs.note(2 * i, 2 * i + 100000), host::OverlapPairs::Noted::Stayed);
  EXPECT_EQ(pairs.note(1, 2), host::OverlapPairs::Noted::Entered);
}

}  // namespace
