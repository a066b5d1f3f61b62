// World and local placement through scaled, rotated and mirrored parents.
#include <gtest/gtest.h>

#include "host/scene_object.h"

namespace {

void expectNear(host::Vec3 a, host::Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5);
  EXPECT_NEAR(a.y, b.y, 1e-5);
  EXPECT_NEAR(a.z, b.z, 1e-5);
}

TEST(Transform, WorldPositionComposesTheParentChain) {
  struct Case {
    host::Vec3 parent_pos, parent_scale;
    float parent_rot;
    host::Vec3 local, world;
  };
  const Case cases[] = {
      {{1, 2, 3}, {1, 1, 1}, 0, {1, 0, -1}, {2, 2, 2}},
      {{0, 0, 0}, {2, 3, 1}, 0, {1, 1, 0}, {2, 3, 0}},
      {{0, 0, 0}, {1, 1, 1}, 90, {1, 0, 0}, {0, 1, 0}},   // counter-clockwise
      {{0, 0, 0}, {-1, 1, 1}, 0, {1, 0, 0}, {-1, 0, 0}},  // mirrored parent
  };
  for (const Case& c : cases) {
    host::SceneObject root("root");
    auto p = std::make_unique<host::SceneObject>("p");
    p->setLocalPosition(c.parent_pos);
    p->setLocalScale(c.parent_scale);
    p->setLocalRotation(c.parent_rot);
    auto child = std::make_unique<host::SceneObject>("c");
    child->setLocalPosition(c.local);
    host::SceneObject* cp = child.get();
    p->addChild(std::move(child));
    root.addChild(std::move(p));
    expectNear(cp->worldPosition(), c.world);
    cp->setWorldPosition({0.5f, -0.25f, 4});
    expectNear(cp->worldPosition(), {0.5f, -0.25f, 4});
  }
}

TEST(Transform, ReparentingCanKeepWorldPlacement) {
  host::SceneObject root("root");
  auto a = std::make_unique<host::SceneObject>("a");
  a->setLocalPosition({10, 0, 0});
  auto b = std::make_unique<host::SceneObject>("b");
  b->setLocalPosition({1, 1, 0});
  host::SceneObject* ap = a.get();
  host::SceneObject* bp = b.get();
  root.addChild(std::move(a));
  root.addChild(std::move(b));
  bp->setParent(ap, true);
  expectNear(bp->worldPosition(), {1, 1, 0});
  expectNear(bp->localPosition(), {-9, 1, 0});
  EXPECT_EQ(bp->parent(), ap);
  EXPECT_EQ(root.childCount(), 1);
}

TEST(Transform, HandlesOutliveNothing) {
  host::ObjRef ref;
  {
    host::SceneObject o("o");
    ref = host::ObjRef(&o);
    EXPECT_EQ(ref.get(), &o);
  }
  EXPECT_FALSE(ref);
  host::SceneObject reuse("reuse");  // may take the same slot: the generation tells them apart
  EXPECT_FALSE(ref);
}

}  // namespace
