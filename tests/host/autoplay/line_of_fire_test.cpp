// Lining up a shot: the rows from which the shots reach an enemy before any body in front.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_fixture.h"
#include "host/autoplay/line_of_fire.h"

using autoplay_test::Field;
using autoplay_test::gunnerAt;
using host::Rows;
using host::SeenEnemy;

TEST(LineOfFire, TheClearRowsAreTheTargetsBandLessTheBodiesInFrontOfIt) {
  Field f;
  // Feet at -1.5, body up to -0.3; the shots fly 0.04 to 0.64 above the gunner's feet, so
  // they cross the body from rows -2.14 to -0.34.
  SeenEnemy target = f.enemy(4.0f, -1.5f);
  struct Case {
    std::string what;
    std::vector<SeenEnemy> others;
    std::vector<Rows> expected;
  };
  const std::vector<Case> cases = {
      {"alone", {}, {{-2.14f, -0.34f}}},
      {"a nearer enemy low down leaves the upper rows", {f.enemy(3.0f, -2.5f)}, {{-1.34f, -0.34f}}},
      {"a nearer enemy higher up leaves the lower rows", {f.enemy(3.0f, -0.5f)}, {{-2.14f, -1.14f}}},
      {"two nearer ones leave the rows between them", {f.enemy(3.0f, -2.9f), f.enemy(2.6f, -0.2f)},
       {{-1.74f, -0.84f}}},
      {"one behind the target is no matter", {f.enemy(5.0f, -1.5f)}, {{-2.14f, -0.34f}}},
      {"nor one on the other side", {f.enemy(-3.0f, -1.5f)}, {{-2.14f, -0.34f}}},
      {"a boss in front covers it all", {f.enemy(3.0f, -2.0f, 0, true)}, {}},
  };
  for (const Case& c : cases) {
    std::vector<SeenEnemy> all = c.others;
    all.push_back(target);
    std::vector<Rows> rows = host::clearRows(gunnerAt(0, -1, true), target, all);
    ASSERT_EQ(rows.size(), c.expected.size()) << c.what;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_NEAR(rows[i].low, c.expected[i].low, 1e-4) << c.what;
      EXPECT_NEAR(rows[i].high, c.expected[i].high, 1e-4) << c.what;
    }
  }
}

TEST(LineOfFire, RowsOntoABodyStayWhereTheGunnerCanWalk) {
  Field f;
  Rows boss = host::rowsOnto(f.enemy(4.0f, -2.0f, 0, true));  // a boss is half as tall again
  EXPECT_NEAR(boss.low, -2.64f, 1e-4);
  EXPECT_NEAR(boss.high, -0.24f, 1e-4);
  Rows top = host::rowsOnto(f.enemy(4.0f, 0.0f));  // not up into the shelter
  EXPECT_LT(top.high, 0.3f);
  Rows bottom = host::rowsOnto(f.enemy(4.0f, -2.6f));  // nor down off the battlefield
  EXPECT_GT(bottom.low, -3.0f);
}

TEST(LineOfFire, TheNearestRowStaysInsideABandWideEnough) {
  std::vector<Rows> bands = {{-2.0f, -1.8f}, {-1.0f, 0.0f}};
  EXPECT_FLOAT_EQ(*host::nearestRow(bands, -0.5f, 0.1f), -0.5f) << "already inside";
  EXPECT_FLOAT_EQ(*host::nearestRow(bands, -1.2f, 0.1f), -0.9f) << "the nearer band's edge, kept inside";
  EXPECT_FLOAT_EQ(*host::nearestRow(bands, -1.6f, 0.1f), -1.9f) << "a band just wide enough";
  EXPECT_FLOAT_EQ(*host::nearestRow(bands, -3.0f, 0.15f), -0.85f) << "a band too narrow is passed over";
  EXPECT_FALSE(host::nearestRow({}, 0.0f, 0.1f));
  EXPECT_TRUE(host::within(bands, -0.5f, 0.1f));
  EXPECT_FALSE(host::within(bands, -0.05f, 0.1f)) << "too near the edge";
  EXPECT_FALSE(host::within(bands, -1.5f, 0.0f)) << "between the bands";
}
