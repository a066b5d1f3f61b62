// Operations callable by name with numbers, as the scenario runner's `call` uses them.
#include <gtest/gtest.h>

#include "host/bindings.h"
#include "host/component_registry.h"
#include "host/engine.h"
#include "probe.h"

namespace {

// Calls operations by name with a list of numbers, and checks how the numbers turn into typed
// arguments and which component gets the call. Each test first registers a component type and an
// operation with the shared registries, then loads a scene and attaches components to its objects.
// The components only record what they were given, so the outcome is read from their fields. A
// refused call returns false and leaves its reason in the error text.
struct Target : host::Component {
  static inline Target* last = nullptr;
  host::Vec3 pos;
  bool flag = false;
  int index = 0;
  void onCreate() override { last = this; }
  // Takes five numbers in a call: one for the index, three for the vector and one for the flag.
  // {3, 1.5, -2, 0.25, 1} gives index 3, position (1.5, -2, 0.25) and true.
  void place(int i, host::Vec3 p, bool f) {
    index = i;
    pos = p;
    flag = f;
  }
};

TEST(Operations, NumbersBecomeTheOperationsArguments) {
  Probe::registerType();
  host::ComponentRegistry::instance().add<Target>("OpTarget", true);
  host::Operations::instance().add<Target>("place", &Target::place);
  host::Engine::Options o;
  o.assets_dir = NIGHTWALL_TEST_DATA "/host";
  host::Engine engine(o);
  engine.loadScene("Lifecycle");
  // onCreate() is called by hand so that last is set before the checks read through it.
  engine.scene()->find("a")->addComponent<Target>("OpTarget")->onCreate();

  std::string error;
  ASSERT_TRUE(host::Operations::instance().call("place", {3, 1.5, -2, 0.25, 1}, error)) << error;
  EXPECT_EQ(Target::last->index, 3);
  EXPECT_EQ(Target::last->pos, host::Vec3(1.5f, -2, 0.25f));
  EXPECT_TRUE(Target::last->flag);

  EXPECT_FALSE(host::Operations::instance().call("place", {1, 2}, error));
  EXPECT_NE(error.find("takes 5 numbers, got 2"), std::string::npos) << error;
  EXPECT_FALSE(host::Operations::instance().call("fly", {}, error));
  EXPECT_NE(error.find("unknown operation"), std::string::npos) << error;
}

// One of many components answers: the first number picks it, in scene order.
struct Shooter : host::Component {
  // Stays -1 until a shot arrives, which shows that a component was passed over.
  int fired = -1;
  void shoot(int type) { fired = type; }
};

TEST(Operations, APickedOperationRunsOnTheNthLiveComponent) {
  Probe::registerType();
  host::ComponentRegistry::instance().add<Shooter>("OpShooter", true);
  host::Operations::instance().addPicked<Shooter>("shoot", "shooter", &Shooter::shoot);
  host::Engine::Options o;
  o.assets_dir = NIGHTWALL_TEST_DATA "/host";
  host::Engine engine(o);
  engine.loadScene("Lifecycle");
  Shooter* a = engine.scene()->find("a")->addComponent<Shooter>("OpShooter");
  Shooter* a1 = engine.scene()->find("a/a1")->addComponent<Shooter>("OpShooter");
  Shooter* b = engine.scene()->find("b")->addComponent<Shooter>("OpShooter");

  std::string error;
  auto& ops = host::Operations::instance();
  // The 1 picks the component, counting from zero, and only the 12 reaches shoot().
  ASSERT_TRUE(ops.call("shoot", {1, 12}, error)) << error;
  EXPECT_EQ(a1->fired, 12) << "depth first: a, then its child a1, then b";
  EXPECT_EQ(a->fired, -1);
  ASSERT_TRUE(ops.call("shoot", {2, 3}, error)) << error;
  EXPECT_EQ(b->fired, 3);

  // Destroying a marks its child a1 as well, so b moves from number 2 to number 0. No frame has to
  // run first.
  engine.scene()->find("a")->destroy();
  ASSERT_TRUE(ops.call("shoot", {0, 5}, error)) << error;
  EXPECT_EQ(b->fired, 5) << "destroyed ones are not counted";

  struct Bad {
    std::vector<double> args;
    const char* says;
  };
  // With only b left, number 1 is already out of range. The picking number must be whole, not
  // negative and not huge, and it counts towards the total: one to pick plus one for shoot() makes
  // 2.
  for (const Bad& bad : {Bad{{1, 0}, "no shooter number 1 in this scene (1 there)"},
                         Bad{{}, "takes the number of the shooter first"},
                         Bad{{-1, 0}, "takes the number of the shooter first"},
                         Bad{{0.5, 0}, "takes the number of the shooter first"},
                         Bad{{1e12, 0}, "takes the number of the shooter first"},
                         Bad{{0}, "takes 2 numbers, got 1"}, Bad{{0, 1, 2}, "takes 2 numbers, got 3"}}) {
    EXPECT_FALSE(ops.call("shoot", bad.args, error));
    EXPECT_NE(error.find(bad.says), std::string::npos) << error;
  }
}

}  // namespace
