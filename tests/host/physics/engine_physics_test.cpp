// The physics inside the engine's frames: content sets the bodies, areas and colliders up,
// fixed ticks push, and each step's callbacks arrive after that step's ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "host/component_registry.h"
#include "host/engine.h"
#include "host/physics/rigid_body.h"
#include "host/scene_object.h"

namespace {

// Writes its fixed ticks and physics callbacks into one journal; pushes its body if asked.
struct Journal : host::Component {
  static std::vector<std::string>& lines() {
    static std::vector<std::string> j;
    return j;
  }
  std::string label;
  float push = 0;
  bool destroy_on_enter = false;  // like a mine that goes off at the first touch
  std::string make;                // a template made at this object's place in its second tick
  int ticks = 0;
  void describe(host::FieldVisitor& v) override {
    v.field("label", label);
    v.field("push", push);
    v.field("destroy_on_enter", destroy_on_enter);
    v.field("make", make);
  }
  void fixedTick() override {
    lines().push_back("tick " + label);
    if (push != 0) object().getComponent<host::RigidBody>()->addForce({push, 0});
    if (!make.empty() && ticks++ == 1) host::engine().instantiate(make, object().worldPosition());
  }
  void onAreaEnter(host::SceneObject& o) override {
    lines().push_back("enter " + label + " " + o.tag());
    if (destroy_on_enter) object().destroy();
  }
  void onAreaStay(host::SceneObject& o) override { lines().push_back("stay " + label + " " + o.tag()); }
  void onAreaExit(host::SceneObject& o) override { lines().push_back("exit " + label + " " + o.tag()); }
  void onBodyContact(host::SceneObject& o) override { lines().push_back("contact " + label + " " + o.tag()); }
};

struct EnginePhysics : ::testing::Test {
  EnginePhysics() {
    host::ComponentRegistry::instance().add<Journal>("Journal", true);
    Journal::lines().clear();
    host::Engine::Options o;
    o.assets_dir = NIGHTWALL_TEST_DATA "/physics";
    engine = std::make_unique<host::Engine>(o);
  }
  std::unique_ptr<host::Engine> engine;
};

TEST_F(EnginePhysics, WalkerReachesTheBarricadeStopsAndHearsEachStepAfterItsTick) {
  engine->loadScene("Field");
  for (int frame = 0; frame < 300; ++frame) engine->runFrame(1.0 / 60);

  host::SceneObject* enemy = engine->scene()->find("enemy");
  // The barricade's face is at -1.6, the feet are 0.4 wide at scale 0.5.
  EXPECT_NEAR(enemy->worldPosition().x, -1.6f - 0.2f, 0.03f);

  const auto& j = Journal::lines();
  auto first = [&](const std::string& l) { return std::find(j.begin(), j.end(), l) - j.begin(); };
  auto count = [&](const std::string& l) { return std::count(j.begin(), j.end(), l); };
  EXPECT_EQ(count("enter reach wall"), 1);
  EXPECT_EQ(count("contact enemy wall"), 1) << "one contact while it keeps pushing";
  EXPECT_EQ(count("exit reach wall"), 0);
  ASSERT_LT(first("enter reach wall"), static_cast<long>(j.size()));
  EXPECT_EQ(j[first("enter reach wall") + 1], "stay reach wall") << "the first step has its stay too";

  // From the first touch on, every step reads: both ticks, then the one stay (the feet's
  // contact comes a little later, in one of these steps).
  EXPECT_GT(first("contact enemy wall"), first("enter reach wall"));
  std::vector<std::string> rest;
  std::copy_if(j.begin() + first("enter reach wall") + 2, j.end(), std::back_inserter(rest),
               [](const std::string& l) { return l.rfind("contact", 0) != 0; });
  ASSERT_GT(rest.size(), 60u);
  for (size_t i = 0; i + 3 <= rest.size(); i += 3) {
    ASSERT_EQ(rest[i], "tick enemy") << i;
    ASSERT_EQ(rest[i + 1], "tick reach") << i;
    ASSERT_EQ(rest[i + 2], "stay reach wall") << i;
  }
}

TEST_F(EnginePhysics, AnAreaDestroyedInItsOwnCallbackIsHeardLeavingAtOnce) {
  engine->loadScene("Departure");
  host::ObjRef wall(engine->scene()->find("barricade"));
  for (int frame = 0; frame < 120 && wall; ++frame) engine->runFrame(1.0 / 60);
  ASSERT_FALSE(wall) << "the wall went off at the first touch and was freed";

  const auto& j = Journal::lines();
  auto at = [&](const std::string& l) { return std::find(j.begin(), j.end(), l) - j.begin(); };
  ASSERT_LT(at("enter wall Untagged"), static_cast<long>(j.size()));
  EXPECT_EQ(std::count(j.begin(), j.end(), "exit reach wall"), 1) << "the survivor hears it leave, once";
  EXPECT_GT(at("exit reach wall"), at("enter reach wall"));
  // The exit belongs to the step that destroyed the wall: it comes before the next tick.
  auto next_tick = std::find(j.begin() + at("enter wall Untagged"), j.end(), "tick enemy") - j.begin();
  EXPECT_LT(at("exit reach wall"), next_tick);
  EXPECT_EQ(std::count(j.begin(), j.end(), "stay wall Untagged"), 0) << "the destroyed area hears nothing more";
}

// Like an air strike's blast dropped by the aircraft's tick onto an enemy already there.
TEST_F(EnginePhysics, AnAreaMadeDuringATickHearsWhatItOverlapsInThatStep) {
  engine->loadScene("Drop");
  engine->runFrame(0.02);
  engine->runFrame(0.02);  // the dropper's second tick makes the flash on the wall
  EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"tick dropper", "tick dropper", "enter flash wall",
                                                        "stay flash wall"}));
  engine->runFrame(0.02);
  EXPECT_EQ(Journal::lines().back(), "stay flash wall");
}

TEST_F(EnginePhysics, BodyIsMadeWhereTheObjectIsAtItsFirstStep) {
  engine->loadScene("Field");
  host::SceneObject* layer = engine->scene()->find("sp_layer");
  layer->setLocalPosition({2, 0, 0});
  host::SceneObject* crate = engine->instantiate("Pre/crate", {1, 0.5f, 0});
  crate->setParent(layer, false);  // the usual way of placing a new object under a layer
  crate->getComponent<host::RigidBody>()->setVelocity({-1, 0});
  engine->runFrame(0.02);
  EXPECT_NEAR(crate->worldPosition().x, 3 - 0.02f, 1e-4f);
  EXPECT_NEAR(crate->worldPosition().y, 0.5f, 1e-5f);
  EXPECT_NEAR(crate->localPosition().x, 1 - 0.02f, 1e-4f);
}

TEST_F(EnginePhysics, SceneChangeDropsEveryBodyAndOverlap) {
  engine->loadScene("Field");
  for (int frame = 0; frame < 200; ++frame) engine->runFrame(1.0 / 60);
  engine->loadScene("Field");
  Journal::lines().clear();
  engine->runFrame(1.0 / 60);
  EXPECT_EQ(Journal::lines(), (std::vector<std::string>{"tick enemy", "tick reach"}))
      << "a fresh scene: no exits or stays left over from the last one";
  EXPECT_NEAR(engine->scene()->find("enemy")->worldPosition().x, -4, 0.01f);
}

}  // namespace
