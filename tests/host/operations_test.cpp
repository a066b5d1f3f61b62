// Operations callable by name with numbers, as the scenario runner's `call` uses them.
#include <gtest/gtest.h>

#include "host/bindings.h"
#include "host/component_registry.h"
#include "host/engine.h"
#include "probe.h"

namespace {

struct Target : host::Component {
  static inline Target* last = nullptr;
  host::Vec3 pos;
  bool flag = false;
  int index = 0;
  void onCreate() override { last = this; }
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

}  // namespace
