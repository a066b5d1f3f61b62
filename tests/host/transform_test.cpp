// World and local placement through scaled, rotated and mirrored parents.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "host/scene_object.h"

namespace {

// Compares each axis on its own, so a failure names the component that is off. The tolerance is
// absolute, which suits the small coordinates used here; rotations are compared apart from this.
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
  // Each world value is the local one scaled, then turned, then shifted by the parent. In the
  // first row 1+1, 2+0 and 3-1 give (2, 2, 2); in the second the scale alone gives 2*1 and 3*1; in
  // the third a quarter turn takes (1, 0) to (0, 1).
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
    // The raw pointer is taken before the move, since addChild takes over the owning pointer. The
    // object itself stays where it is on the heap and lives as long as root.
    host::SceneObject* cp = child.get();
    p->addChild(std::move(child));
    root.addChild(std::move(p));
    expectNear(cp->worldPosition(), c.world);
    // Writing a world position has to undo the parent's shift, turn and scale. Under the parent
    // scaled by (2, 3, 1) the local position must become (0.25, -0.0833, 4) to read back as (0.5,
    // -0.25, 4).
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
  // With true the world place stays and the local one is worked out anew: b stands at (1, 1, 0),
  // its new parent at (10, 0, 0), so its local position becomes (1-10, 1, 0). The root then keeps
  // a as its one child.
  bp->setParent(ap, true);
  expectNear(bp->worldPosition(), {1, 1, 0});
  expectNear(bp->localPosition(), {-9, 1, 0});
  EXPECT_EQ(bp->parent(), ap);
  EXPECT_EQ(root.childCount(), 1);
}

// A new child of parent, last among its children.
host::SceneObject& addChild(host::SceneObject& parent, const char* name) {
  // Relies on addChild appending, so the newest child is at the back. The parent owns it; the
  // reference holds for as long as the parent keeps the child.
  parent.addChild(std::make_unique<host::SceneObject>(name));
  return *parent.children().back();
}

// The same chain of objects from the root down to o, made anew: nothing of it was ever cached.
host::Placement freshPlacement(const host::SceneObject& o) {
  // Collected from o upwards and walked in reverse below, because each copy needs its parent's
  // copy to exist first. Siblings and active flags are left out; position, scale, rotation and the
  // screen flag are what the copies carry.
  std::vector<const host::SceneObject*> chain;
  for (const host::SceneObject* at = &o; at; at = at->parent()) chain.push_back(at);
  std::unique_ptr<host::SceneObject> top;
  host::SceneObject* below = nullptr;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    auto copy = std::make_unique<host::SceneObject>((*it)->name());
    copy->setLocalPosition((*it)->localPosition());
    copy->setLocalScale((*it)->localScale());
    copy->setLocalRotation((*it)->localRotation());
    copy->setScreenSpace((*it)->screenSpace());
    host::SceneObject* raw = copy.get();
    // The first copy has no parent, so top owns it and, through it, the whole chain. It has to
    // live until the placement has been read; below is not null by then, as the chain holds at
    // least o.
    if (below)
      below->addChild(std::move(copy));
    else
      top = std::move(copy);
    below = raw;
  }
  return below->worldPlacement();
}

// Whether o and every parent are active, asked the long way.
bool shownTheLongWay(const host::SceneObject& o) {
  // Starts at o itself, so an object's own flag counts as much as those above it, up to and
  // including the object without a parent.
  for (const host::SceneObject* at = &o; at; at = at->parent())
    if (!at->active()) return false;
  return true;
}

TEST(Transform, KeptWorldPlacementsFollowEveryChangeAbove) {
  host::SceneObject root("root");
  host::SceneObject* g = &addChild(root, "g");
  host::SceneObject* p = &addChild(*g, "p");
  host::SceneObject* c = &addChild(*p, "c");
  host::SceneObject* other = &addChild(root, "other");
  c->setLocalPosition({1, 2, 3});
  other->setLocalPosition({-3, 1, 0});
  other->setLocalRotation(30);

  // The changes build on each other: each starts from the state the one before it left, so their
  // order matters. By the time p goes back under g, for example, g is mirrored, shrunk and turned
  // by -90 degrees, and keeping the world place has to cope with all three.
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"grandparent moves", [&] { g->setLocalPosition({2, -1, 0.5f}); }},
      {"grandparent mirrors", [&] { g->setLocalScale({-0.35f, 0.35f, 1}); }},
      {"parent turns", [&] { p->setLocalRotation(45); }},
      {"child is placed in the world", [&] { c->setWorldPosition({0.5f, 0.25f, -2}); }},
      {"grandparent turns back", [&] { g->setLocalRotation(-90); }},
      {"parent moves under a turned object", [&] { p->setParent(other, false); }},
      {"parent moves back keeping its world place", [&] { p->setParent(g, true); }},
      {"grandparent goes on the screen", [&] { g->setScreenSpace(true); }},
      {"the screen frame changes", [&] { host::setScreenFrame({1, -0.5f, 0}, 0.02f); }},
      {"grandparent leaves the screen", [&] { g->setScreenSpace(false); }},
  };
  c->worldPlacement();  // kept from here on
  // Reading c once in each round also renews what is kept for the next one. A change that failed
  // to reach c would leave the previous round's placement in kept, and it would disagree with the
  // chain built afresh.
  for (const auto& [what, change] : changes) {
    change();
    host::Placement kept = c->worldPlacement(), fresh = freshPlacement(*c);
    expectNear(kept.pos, fresh.pos);
    expectNear(kept.scale, fresh.scale);
    EXPECT_NEAR(kept.rotation, fresh.rotation, 1e-4) << what;
  }
  // The screen frame is set through a free function, not on an object, so it outlasts root.
  // Without this line, tests run later in the same process would start with the frame set in the
  // list above.
  host::setScreenFrame({0, -0.8f, 0}, 0.01f);
}

TEST(Transform, PlacementStampsChangeOnlyWithThePlacement) {
  host::SceneObject root("root");
  host::SceneObject& p = addChild(root, "p");
  host::SceneObject& c = addChild(p, "c");
  uint64_t before = c.placementStamp();
  // Writes back the value just read, on the parent and on the child, so a setter that marked a
  // change without comparing values would be caught in either place.
  p.setLocalPosition(p.localPosition());
  c.setLocalScale(c.localScale());
  EXPECT_EQ(c.placementStamp(), before) << "setting the same values is no change";
  p.setLocalPosition({0, 1, 0});
  uint64_t moved = c.placementStamp();
  EXPECT_NE(moved, before) << "a parent's move moves the child";
  EXPECT_NE(p.placementStamp(), c.placementStamp()) << "every placement has its own stamp";
  // Reading p's stamp, or c's a second time, must not hand out a new one: with no change in
  // between, the number stays the same.
  EXPECT_EQ(c.placementStamp(), moved);
}

TEST(Transform, ShownInTheHierarchyFollowsEveryChangeAbove) {
  host::SceneObject root("root");
  host::SceneObject& g = addChild(root, "g");
  host::SceneObject& hidden = addChild(root, "hidden");
  hidden.setActive(false);
  host::SceneObject& p = addChild(g, "p");
  host::SceneObject& c = addChild(p, "c");

  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"grandparent hidden", [&] { g.setActive(false); }},
      {"child hidden under a hidden parent", [&] { c.setActive(false); }},
      {"grandparent shown, child still hidden", [&] { g.setActive(true); }},
      {"child shown", [&] { c.setActive(true); }},
      {"parent moved under a hidden object", [&] { p.setParent(&hidden, false); }},
      {"that object shown", [&] { hidden.setActive(true); }},
      {"parent moved back", [&] { p.setParent(&g, false); }},
  };
  // All four objects are asked after every change, so each has given an answer that the next
  // change may have to overturn. After the third change, for example, g and p are shown while c is
  // not; after the fifth, p and c are hidden although their own flags are set.
  for (const auto& [what, change] : changes) {
    change();
    for (const host::SceneObject* o : {&g, &p, &c, &hidden})
      EXPECT_EQ(o->activeInHierarchy(), shownTheLongWay(*o)) << what << ": " << o->name();
  }
}

TEST(Transform, HandlesOutliveNothing) {
  host::ObjRef ref;
  {
    host::SceneObject o("o");
    // Nothing resets ref by hand: the end of the object's scope alone has to make it read as
    // empty.
    ref = host::ObjRef(&o);
    EXPECT_EQ(ref.get(), &o);
  }
  EXPECT_FALSE(ref);
  host::SceneObject reuse("reuse");  // may take the same slot: the generation tells them apart
  EXPECT_FALSE(ref);
}

}  // namespace
