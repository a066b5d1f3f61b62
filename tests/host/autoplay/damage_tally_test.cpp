// What the floating damage numbers teach the bot about the shots each enemy takes.
#include <gtest/gtest.h>

#include <vector>

#include "field_fixture.h"
#include "host/autoplay/damage_tally.h"

using autoplay_test::Field;
using host::SeenEnemy;

TEST(DamageTally, LearnsWhatEachLookTakesFromTheLastOneBroughtDown) {
  Field f;
  host::DamageTally tally;
  SeenEnemy first = f.enemy(4.0f, -1.0f, 2);
  SeenEnemy bystander = f.enemy(-4.0f, -2.0f, 2);
  tally.update({first, bystander}, {});
  // Three hits of 30 on the first: the number shows where it lands.
  for (int i = 0; i < 3; ++i) tally.update({first, bystander}, {f.hitOn(first, 30)});
  EXPECT_EQ(tally.shotsLeft(bystander), 2) << "an unknown look: twice the weakest's, of 30";
  tally.update({bystander}, {});  // brought down by those 90
  EXPECT_EQ(tally.shotsLeft(bystander), 3);
  tally.update({bystander}, {f.hitOn(bystander, 30)});
  EXPECT_EQ(tally.shotsLeft(bystander), 2) << "one of its three taken";
}

TEST(DamageTally, CountsEachFloatingNumberOnceAndExplosionsTeachNothing) {
  Field f;
  host::DamageTally tally;
  SeenEnemy e = f.enemy(3.0f, -1.0f, 0);
  host::SeenNumber hit = f.hitOn(e, 20);
  for (int frame = 0; frame < 5; ++frame) tally.update({e}, {hit});  // the same number, still floating
  SeenEnemy next = f.enemy(3.0f, -1.0f, 0);
  tally.update({next}, {});
  EXPECT_EQ(tally.shotsLeft(next), 1) << "the first went down to one shot of 20";

  SeenEnemy blasted = f.enemy(-3.0f, -1.0f, 0);
  tally.update({next, blasted}, {f.hitOn(blasted, 500), f.hitOn(next, 20), f.hitOn(next, 20)});
  tally.update({next}, {});
  SeenEnemy after = f.enemy(-3.0f, -1.0f, 0);
  tally.update({next, after}, {});
  EXPECT_EQ(tally.shotsLeft(after), 1) << "a mine's 500 says nothing of what shots take";
}
