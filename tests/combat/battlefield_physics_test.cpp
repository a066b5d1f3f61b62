// The battlefield's bodies as tuned in the content: how far the shots fly, what bounds the
// gunner's walk and the shelter's door it walks into.
#include "support/battle_fixture.h"

namespace {

struct Field : Battle {
  // How far a shot flies before its lifetime ends, from where it started.
  float reachOf(int type) {
    game().addBullet(type, true);
    host::ObjRef shot(&newest());
    float start = shot->worldPosition().x, last = start;
    while (shot) {
      last = shot->worldPosition().x;
      steps(1);
    }
    return start - last;
  }
  host::Joystick& stick() { return *game().joysk.get(); }
};

TEST_F(Field, ASingleShotReachesAboutFiveUnitsTheDoubleShotLessThanHalf) {
  float single = reachOf(0);
  float double_shot = reachOf(1);
  EXPECT_GT(single, 4.5f);
  EXPECT_LT(single, 5.5f);
  EXPECT_LT(double_shot, single / 2);
  EXPECT_GT(double_shot, 1.0f);
}

TEST_F(Field, TheGunnerStaysOnTheBattlefield) {
  struct Case {
    float h, v;
  };
  for (Case c : {Case{-1, 0}, Case{1, 0}, Case{0, -1}}) {
    game().initRole(0);
    stick().drag(c.h, c.v);
    steps(250);  // 5 s at 4 units per second
    stick().release();
    host::Vec3 at = gunner().worldPosition();
    EXPECT_GE(at.x, -6.4f);
    EXPECT_LE(at.x, 6.4f);
    EXPECT_GE(at.y, -3.2f) << "not below the nearest row";
    EXPECT_GT(std::abs(at.x) + std::abs(at.y + 1), 1.5f) << "it did walk";
  }
}

TEST_F(Field, WalkingUpIntoTheShelterOpensItByDay) {
  stick().drag(0, 1);
  steps(40);
  stick().release();
  EXPECT_TRUE(game().ui_room->active());
  EXPECT_LT(gunner().worldPosition().y, 0.5f) << "the shelter's body stops the gunner at its wall";
}

}  // namespace
