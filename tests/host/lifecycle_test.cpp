// The order in which the host calls components, pausing, and deferred destruction.
#include <gtest/gtest.h>

#include <algorithm>

#include "host/engine.h"
#include "probe.h"

namespace {

// Drives a whole engine through scene loads and frames of chosen length, and reads what happened
// from one journal of text entries. Each test gets an engine from Probe::freshEngine(), loads the
// "Lifecycle" scene, runs frames, then compares the journal as a whole or asks how often and where
// an entry occurs. The journal is reached through Probe and not held by the fixture, so entries
// pile up over frames until a test clears them. Object handles cover what the journal can't show:
// whether an object still exists.
struct HostFixture : ::testing::Test {
  HostFixture() : engine(Probe::freshEngine()) {}
  int count(const std::string& entry) const {
    auto& j = Probe::journal();
    return static_cast<int>(std::count(j.begin(), j.end(), entry));
  }
  // Gives -1 for an entry that was not written. In the order checks below a missing later entry
  // therefore fails the comparison instead of passing it.
  int indexOf(const std::string& entry) const {
    auto& j = Probe::journal();
    auto it = std::find(j.begin(), j.end(), entry);
    return it == j.end() ? -1 : static_cast<int>(it - j.begin());
  }
  std::unique_ptr<host::Engine> engine;
};

TEST_F(HostFixture, SceneLoadCreatesEverythingBeforeAnythingBegins) {
  engine->loadScene("Lifecycle");
  std::vector<std::string> expected{"create a", "create a1", "create b", "create hidden"};
  EXPECT_EQ(Probe::journal(), expected);  // nothing begins until the first frame
  // A fixed step is 0.02 s, so a frame of 0.033 s holds one step and leaves 0.013 s over.
  engine->runFrame(1.0 / 30);             // one frame with one fixed step
  auto& j = Probe::journal();
  // Skips the four "create" entries that loading wrote, leaving what the first frame added.
  std::vector<std::string> first_frame(j.begin() + 4, j.end());
  std::vector<std::string> expected_frame{"begin a", "begin a1", "begin b", "tick a", "tick a1", "tick b",
                                          "frame a", "frame a1", "frame b"};
  EXPECT_EQ(first_frame, expected_frame);
  EXPECT_EQ(count("begin hidden"), 0) << "an inactive object begins only once it is shown";
}

TEST_F(HostFixture, ObjectMadeDuringATickBeginsBeforeItsFirstTick) {
  engine->loadScene("Lifecycle");
  engine->runFrame(0.02);  // tick 0
  engine->runFrame(0.02);  // tick 1: b spawns a probe while ticking
  int created = indexOf("create spawned");
  ASSERT_GE(created, 0);
  EXPECT_EQ(count("tick spawned"), 0) << "not ticked in the step it was made in";
  EXPECT_GT(indexOf("begin spawned"), created) << "it begins before the frame ticks";
  engine->runFrame(0.02);
  EXPECT_LT(indexOf("begin spawned"), indexOf("tick spawned"));
  EXPECT_EQ(count("begin spawned"), 1);
}

TEST_F(HostFixture, TimeScaleZeroStopsFixedTicksButNotFrameTicks) {
  engine->loadScene("Lifecycle");
  // Sixty frames of 1/60 s make one second, and 1 / 0.02 gives the 50 fixed ticks.
  for (int i = 0; i < 60; ++i) engine->runFrame(1.0 / 60);
  EXPECT_EQ(count("tick a"), 50) << "one second of frames is fifty fixed steps";
  EXPECT_EQ(count("frame a"), 60);
  engine->clock().setTimeScale(0);
  for (int i = 0; i < 60; ++i) engine->runFrame(1.0 / 60);
  EXPECT_EQ(count("tick a"), 50);
  EXPECT_EQ(count("frame a"), 120);
  EXPECT_DOUBLE_EQ(engine->clock().realSinceStart(), 2.0);
}

TEST_F(HostFixture, DestructionWaitsForTheEndOfTheTick) {
  engine->loadScene("Lifecycle");
  engine->runFrame(0.02);
  host::SceneObject* a = engine->scene()->find("a");
  host::ObjRef handle(a), child(engine->scene()->find("a/a1"));
  a->destroy();
  EXPECT_TRUE(handle) << "still there until the sweep";
  EXPECT_TRUE(a->destroyed());
  EXPECT_TRUE(child->destroyed()) << "children go with their parent";
  // Cleared so that the zero counts below speak only of the frame after destroy().
  Probe::journal().clear();
  engine->runFrame(0.02);
  EXPECT_FALSE(handle);
  EXPECT_FALSE(child);
  EXPECT_EQ(count("tick a"), 0);
  EXPECT_EQ(count("frame a"), 0);
  EXPECT_EQ(engine->scene()->find("a"), nullptr);
}

TEST_F(HostFixture, DelayedDestructionCountsGameTime) {
  engine->loadScene("Lifecycle");
  host::ObjRef b(engine->scene()->find("b"));
  b->destroy(0.3f);
  // 17 / 60 is 0.283 s, just short of the delay; the single frame run after the pause is the 18th
  // that counts, and 18 / 60 is 0.3 s.
  for (int i = 0; i < 17; ++i) engine->runFrame(1.0 / 60);
  EXPECT_TRUE(b) << "0.283 s in";
  engine->clock().setTimeScale(0);
  for (int i = 0; i < 120; ++i) engine->runFrame(1.0 / 60);
  EXPECT_TRUE(b) << "paused game time does not count";
  engine->clock().setTimeScale(1);
  engine->runFrame(1.0 / 60);
  EXPECT_FALSE(b) << "gone at 0.3 s of game time";
}

TEST_F(HostFixture, InstantiatedTemplateKeepsItsTreeAndBindings) {
  engine->loadScene("Lifecycle");
  host::SceneObject* o = engine->instantiate("Pre/nested", {1, 2, 3});
  ASSERT_NE(o, nullptr);
  host::SceneObject* inner = o->find("renamed/inner");
  ASSERT_NE(inner, nullptr) << "a nested template keeps its children under the new name";
  auto* p = o->find("renamed")->getComponent<Probe>();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->target.get(), inner) << "bindings resolve inside the nested template";
  EXPECT_EQ(o->find("renamed")->localPosition(), host::Vec3(5, 0, 0)) << "the instance's pos overrides";
  EXPECT_EQ(o->templatePath(), "Pre/nested");
  host::SceneObject* layer = engine->scene()->find("a");
  // With false the local numbers stay as they are, so (1, 2, 3) is now measured from "a".
  o->setParent(layer, false);
  EXPECT_EQ(o->localPosition(), host::Vec3(1, 2, 3)) << "parenting keeps the local placement";
  EXPECT_EQ(o->path(), "a/nested");
}

}  // namespace
