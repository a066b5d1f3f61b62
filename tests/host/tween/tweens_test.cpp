// Tweens: moves and scales that land on their targets in game time, pause, and drop with their objects.
#include <gtest/gtest.h>

#include <memory>

#include "support/anim_assets.h"
#include "host/engine.h"
#include "host/scene_object.h"
#include "host/tween/tweens.h"

namespace {

using host::SceneObject;
using host::Tweens;
using host::Vec3;

// Half the duration takes y from 2 to 3, checked with a tolerance; the end is compared exactly, so
// the last step must set the target itself and not a sum of steps. The further second shows that a
// finished move is gone and does not overshoot.
TEST(Tweens, MoveLandsExactlyOnTheTargetAtTheDuration) {
  // The long one outlasts tweeny's 16-bit step count if durations were counted in ms.
  for (float seconds : {0.1f, 100.0f}) {
    SCOPED_TRACE(seconds);
    Tweens tweens;
    SceneObject obj("obj");
    obj.setLocalPosition({1, 2, 3});
    tweens.moveWorldY(obj, 4, seconds);
    tweens.advance(seconds / 2);
    EXPECT_NEAR(obj.worldPosition().y, 3, 1e-4);
    EXPECT_EQ(tweens.running(), 1);
    tweens.advance(seconds / 2);
    EXPECT_EQ(obj.worldPosition().y, 4.0f);
    EXPECT_EQ(obj.worldPosition().x, 1.0f);
    EXPECT_EQ(obj.worldPosition().z, 3.0f);
    EXPECT_EQ(tweens.running(), 0);
    tweens.advance(1);
    EXPECT_EQ(obj.worldPosition().y, 4.0f);
  }
}

// World y is twice the local y minus 1 here, so the target 3 means local 2. Taken as a local
// value, 3 would end at world 5.
TEST(Tweens, MoveIsInWorldSpaceAndLeavesXToWhoeverMovesIt) {
  Tweens tweens;
  SceneObject parent("layer");
  parent.setLocalPosition({0.5f, -1, 0});
  parent.setLocalScale({2, 2, 1});
  auto owned = std::make_unique<SceneObject>("obj");
  SceneObject& obj = *owned;
  parent.addChild(std::move(owned));
  obj.setWorldPosition({1, 1, 0});
  tweens.moveWorldY(obj, 3, 1);
  tweens.advance(0.5f);
  EXPECT_NEAR(obj.worldPosition().y, 2, 1e-5);
  // Changes x in the middle of the move. A tween that wrote back the whole position it started
  // from would pull x to 1 again.
  obj.setWorldPosition({-4, obj.worldPosition().y, 0});  // it walks meanwhile
  tweens.advance(0.5f);
  EXPECT_NEAR(obj.worldPosition().x, -4, 1e-5);
  EXPECT_FLOAT_EQ(obj.worldPosition().y, 3);
}

// After 0.2 s the scale is halfway from 1 to (2, 3), which is (1.5, 2), and the move has gone from
// 0 to 0.8. The new move starts there, so its midpoint is (0.8 - 1) / 2 = -0.1. Two tweens are
// running at that point; three would mean the old move was still there.
TEST(Tweens, ANewMoveReplacesTheOldOneWhileScalingRunsAlongside) {
  Tweens tweens;
  SceneObject obj("obj");
  tweens.moveWorldY(obj, 4, 1);
  tweens.scaleTo(obj, {2, 3, 1}, 0.4f);
  tweens.advance(0.2f);
  EXPECT_NEAR(obj.localScale().x, 1.5f, 1e-5);
  EXPECT_NEAR(obj.localScale().y, 2.0f, 1e-5);
  tweens.moveWorldY(obj, -1, 0.2f);  // from wherever it has got to
  EXPECT_EQ(tweens.running(), 2);
  float from = obj.worldPosition().y;
  tweens.advance(0.1f);
  EXPECT_NEAR(obj.worldPosition().y, (from - 1) / 2, 1e-5);
  tweens.advance(0.1f);
  EXPECT_EQ(obj.worldPosition().y, -1.0f);
  EXPECT_EQ(obj.localScale(), Vec3(2, 3, 1));
  tweens.advance(1);
  EXPECT_EQ(obj.worldPosition().y, -1.0f) << "the replaced move must not come back";
  EXPECT_EQ(tweens.running(), 0);
}

// A negative duration counts as zero. Both targets are in place without any advance, and nothing
// is left running.
TEST(Tweens, ZeroDurationAppliesAtOnce) {
  Tweens tweens;
  SceneObject obj("obj");
  tweens.moveWorldY(obj, 7, 0);
  tweens.scaleTo(obj, {0.5f, 0.5f, 1}, -1);
  EXPECT_EQ(obj.worldPosition().y, 7.0f);
  EXPECT_EQ(obj.localScale(), Vec3(0.5f, 0.5f, 1));
  EXPECT_EQ(tweens.running(), 0);
}

// Pausing ends the object's tweens for good: none is counted as running afterwards. The other
// object passes its duration, 0.25 + 1 s against 1 s, and stops at its target.
TEST(Tweens, PauseStopsAnObjectWhereItIs) {
  Tweens tweens;
  SceneObject paused("paused"), other("other");
  tweens.moveWorldY(paused, 2, 1);
  tweens.scaleTo(paused, {3, 3, 3}, 1);
  tweens.moveWorldY(other, 2, 1);
  tweens.advance(0.25f);
  Vec3 at = paused.worldPosition(), size = paused.localScale();
  tweens.pause(paused);
  tweens.advance(1);
  EXPECT_EQ(paused.worldPosition(), at);
  EXPECT_EQ(paused.localScale(), size);
  EXPECT_EQ(other.worldPosition().y, 2.0f) << "other objects keep moving";
  EXPECT_EQ(tweens.running(), 0);
}

// No scene sweeps here, so destroy() leaves the object in memory until reset() frees it. The
// tweens must notice both states; in the freed round there is no object left to read, hence the
// check on freed below.
TEST(Tweens, TweensOfDestroyedObjectsAreDropped) {
  for (bool freed : {false, true}) {
    SCOPED_TRACE(freed ? "freed" : "marked for the sweep");
    Tweens tweens;
    auto obj = std::make_unique<SceneObject>("doomed");
    tweens.moveWorldY(*obj, 5, 1);
    tweens.scaleTo(*obj, {2, 2, 2}, 1);
    tweens.advance(0.5f);
    obj->destroy();
    Vec3 at = obj->worldPosition();
    if (freed) obj.reset();
    tweens.advance(0.25f);
    EXPECT_EQ(tweens.running(), 0);
    if (!freed) {
      EXPECT_EQ(obj->worldPosition(), at);
    }
  }
}

// Ten frames at scale 0 are a full second of real time, twice the duration, and must count for
// nothing. At scale 0.5, five frames of 0.1 s give 0.25 s of game time, half the move, and five
// more finish it.
TEST(Tweens, EngineDrivesThemInGameTime) {
  host::Engine engine(danceAssets());
  engine.loadScene("Empty");
  engine.scene()->root().addChild(std::make_unique<SceneObject>("box"));
  SceneObject& box = *engine.scene()->find("box");
  engine.tweens().moveWorldY(box, 5, 0.5f);
  engine.clock().setTimeScale(0);
  for (int i = 0; i < 10; ++i) engine.runFrame(0.1);
  EXPECT_EQ(box.worldPosition().y, 0.0f) << "paused game time moves nothing";
  engine.clock().setTimeScale(0.5f);
  for (int i = 0; i < 5; ++i) engine.runFrame(0.1);
  EXPECT_NEAR(box.worldPosition().y, 2.5f, 1e-4);
  for (int i = 0; i < 5; ++i) engine.runFrame(0.1);
  EXPECT_EQ(box.worldPosition().y, 5.0f);
  EXPECT_EQ(engine.tweens().running(), 0);
}

}  // namespace
