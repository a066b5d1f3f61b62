// The bot's night: which enemy first, the stick to line up and face it, letting go, air strikes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field_fixture.h"
#include "host/autoplay/marksman.h"

using autoplay_test::Field;
using autoplay_test::gunnerAt;
using host::Marksman;
using host::SeenEnemy;

TEST(Marksman, LetsGoToFireWhenLinedUpAndFacingTheThreat) {
  Field f;
  host::DamageTally tally;
  Marksman m;
  // Feet at -1.3: rows -1.94 to -0.14 have the shots crossing its body.
  std::vector<SeenEnemy> enemies = {f.enemy(3.5f, -1.3f)};
  EXPECT_FALSE(m.aim(gunnerAt(0, -1.0f, true), enemies, tally).held);
  EXPECT_FALSE(m.aim(gunnerAt(0, -1.0f, true), {}, tally).held) << "nothing to fight: hands off";
}

TEST(Marksman, HoldsTheStickTowardsTheThreatsSideAndRow) {
  struct Case {
    std::string what;
    float gunner_y;
    bool faces_right;
    float enemy_x, enemy_y;
    int side;  // the stick's horizontal sign: the way the gunner must face
    int rise;  // the stick's vertical sign: 0 when the row is right
  };
  const Case cases[] = {
      {"turn round to an enemy behind", -1.0f, true, -3.5f, -1.3f, -1, 0},
      {"walk up to a high row", -2.5f, true, 3.5f, -0.2f, 1, 1},
      {"walk down to a low row, turning", -0.2f, true, -3.5f, -2.5f, -1, -1},
  };
  for (const Case& c : cases) {
    Field f;
    host::DamageTally tally;
    Marksman m;
    Marksman::Stick s = m.aim(gunnerAt(0, c.gunner_y, c.faces_right), {f.enemy(c.enemy_x, c.enemy_y)}, tally);
    ASSERT_TRUE(s.held) << c.what;
    EXPECT_EQ(s.h > 0 ? 1 : -1, c.side) << c.what;
    EXPECT_EQ(s.v > 0 ? 1 : s.v < 0 ? -1 : 0, c.rise) << c.what;
    EXPECT_GT(s.h * s.h + s.v * s.v, 0.15f * 0.15f) << c.what << ": a push a finger could make, past the dead zone";
  }
}

TEST(Marksman, DealsFirstWithTheHeavyHitterAtTheWall) {
  Field f;
  host::DamageTally tally;
  Marksman m;
  // Facing right at a weak walker far out; a heavy hitter strikes the left barricade.
  std::vector<SeenEnemy> enemies = {f.enemy(4.5f, -1.3f, 0), f.enemy(-2.75f, -1.3f, 3)};
  Marksman::Stick s = m.aim(gunnerAt(0, -1.0f, true), enemies, tally);
  ASSERT_TRUE(s.held);
  EXPECT_LT(s.h, 0) << "turns to the striker";
}

TEST(Marksman, StepsOutOfTheLineOfABodyInFront) {
  Field f;
  host::DamageTally tally;
  Marksman m;
  // A heavy hitter at the wall, low, just behind a runner (light blows, a tough body) that
  // covers the lowest rows.
  std::vector<SeenEnemy> enemies = {f.enemy(2.75f, -2.0f, 3), f.enemy(2.7f, -2.9f, 2)};
  Marksman::Stick s = m.aim(gunnerAt(0, -2.4f, true), enemies, tally);
  ASSERT_TRUE(s.held) << "from -2.4 the shots would hit the runner";
  EXPECT_GT(s.v, 0) << "up into the rows where only the striker is hit";
}

TEST(Marksman, CallsAnAirStrikeOnACrowdOrABoss) {
  Field f;
  std::vector<SeenEnemy> two = {f.enemy(3.0f, -1), f.enemy(-4.0f, -2)};
  std::vector<SeenEnemy> crowd = {f.enemy(3.0f, -1), f.enemy(-4.0f, -2), f.enemy(5.0f, -0.5f), f.enemy(-2.8f, -1.5f)};
  std::vector<SeenEnemy> boss = {f.enemy(4.0f, -1.0f, 0, true)};
  std::vector<SeenEnemy> far = {f.enemy(6.3f, -1), f.enemy(-6.3f, -2), f.enemy(6.2f, -0.5f), f.enemy(-6.2f, -1.5f)};
  EXPECT_FALSE(Marksman::worthAnAirStrike(two));
  EXPECT_TRUE(Marksman::worthAnAirStrike(crowd));
  EXPECT_TRUE(Marksman::worthAnAirStrike(boss));
  EXPECT_FALSE(Marksman::worthAnAirStrike(far)) << "the bombs do not reach the screen's edges";
}
