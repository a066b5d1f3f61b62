// The random source: closed float ranges, half-open integer ranges, repeatable seeds.
#include <gtest/gtest.h>

#include <set>

#include "host/base/random.h"

// Sources with fixed seeds are drawn from many times and their values checked for bounds, spread
// and repetition. The fixed seeds make a failure come back on the next run.
TEST(RandomSource, RangesHoldTheirBounds) {
  host::RandomSource r(42);
  std::set<int> seen;
  for (int i = 0; i < 20000; ++i) {
    float f = r.range(-2.6f, 0.0f);
    ASSERT_GE(f, -2.6f);
    ASSERT_LE(f, 0.0f);
    int k = r.rangeInt(0, 6);
    ASSERT_GE(k, 0);
    ASSERT_LT(k, 6);
    seen.insert(k);
  }
  EXPECT_EQ(seen.size(), 6u) << "every value of [0, 6) comes up";
  EXPECT_EQ(r.rangeInt(5, 5), 5) << "an empty range gives its start";
  EXPECT_EQ(r.range(3.0f, 3.0f), 3.0f);
}

TEST(RandomSource, IntegerDrawsAreEvenlySpread) {
  host::RandomSource r(7);
  int below50 = 0;
  const int n = 100000;
  for (int i = 0; i < n; ++i) below50 += r.rangeInt(0, 100) < 50;
  // Chance alone strays by about 0.0016 over 100000 draws, so 0.01 leaves ample room while still
  // catching a lopsided range.
  EXPECT_NEAR(below50 / double(n), 0.5, 0.01);
}

TEST(RandomSource, TheSameSeedRepeatsTheSequence) {
  host::RandomSource a(123), b(123), c(124);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    // One draw from each source per round keeps the three in step, so equal positions are
    // compared.
    float x = a.range(0, 1);
    EXPECT_EQ(x, b.range(0, 1));
    differs |= x != c.range(0, 1);
  }
  EXPECT_TRUE(differs);
  a.reseed(123);
  b.reseed(123);
  EXPECT_EQ(a.rangeInt(0, 1000000), b.rangeInt(0, 1000000));
}
