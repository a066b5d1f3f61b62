// Physics step cost as the battlefield fills: N enemy-like walkers with four trigger areas
// each (reach, body, hit box and a battlefield-wide sight that looks only for the gunner),
// solid feet, two barricades and one gunner with a shooting range. Reported per step and per body.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "host/engine.h"
#include "host/physics/area.h"
#include "host/physics/collider.h"
#include "host/physics/rigid_body.h"
#include "host/scene_object.h"

namespace {

using host::SceneObject;
using host::Vec3;

constexpr float kStep = 0.02f;
constexpr float kEnemyScale = 0.35f;
constexpr float kWalkForce = 20;

host::ShapeDef box(const char* layer, float w, float h, float ox = 0, float oy = 0) {
  host::ShapeDef d;
  d.size = {w, h};
  d.offset = {ox, oy};
  d.layer = layer;
  return d;
}

struct Walker {
  SceneObject* obj;
  host::RigidBody* rb;
  float min_x, max_x;  // the stretch it walks up and down
  bool right;
};

// A battlefield laid out as the game's: enemies on both sides of the shelter's two barricades.
class Battlefield {
 public:
  explicit Battlefield(int enemies) {
    layer_ = child(&root_, "sp_layer", {0, 0});
    for (float x : {-2.2f, 2.2f}) {
      SceneObject* wall = child(layer_, "barricade", {x, -1.3f}, "wall");
      add<host::Collider>(wall, "Collider", box("wall_block", 0.4f, 3.2f));
      add<host::Area>(wall, "Area", box("wall", 0.4f, 3.2f));
    }
    SceneObject* gunner = child(layer_, "role", {0, -1}, "role");
    body(gunner, 1, 8);
    add<host::Collider>(gunner, "Collider", box("role_solid", 0.5f, 0.3f));
    add<host::Area>(gunner, "Area", box("role", 0.6f, 1.0f, 0, 0.5f));
    add<host::Area>(child(gunner, "range", {0, 0}), "Area", box("role_range", 4.5f, 1, -2.25f, 0.5f));
    add<host::Area>(child(gunner, "hit", {0, 0}, "role_hit"), "Area", box("role_hit", 0.6f, 1.0f, 0, 0.5f));

    std::mt19937 rng(42);
    std::uniform_real_distribution<float> left(-6.4f, -2.4f), right(2.4f, 6.4f), row(-2.6f, 0);
    for (int i = 0; i < enemies; ++i) {
      bool left_side = i % 2 == 0;
      walkers_.push_back(enemy(left_side ? left(rng) : right(rng), row(rng), left_side));
    }
  }

  // A shower of player bullets crossing the field, each sent back to its start when it leaves.
  void openFire(int bullets) {
    for (int i = 0; i < bullets; ++i) {
      SceneObject* b = child(layer_, "bullet", {0, -2.6f + 2.6f * i / bullets});
      host::RigidBody* rb = body(b, 2.4f, 0);
      rb->setVelocity({i % 2 ? 10.0f : -10.0f, 0});
      add<host::Area>(b, "Area", box("bullet", 0.4f, 0.12f));
      bullets_.push_back(rb);
    }
  }

  // What the game's fixed ticks would do: walk (turning at the ends of the stretch), keep bullets in.
  void tick(bool turn_at_ends) {
    for (Walker& w : walkers_) {
      float x = w.obj->worldPosition().x;
      if (turn_at_ends && (x < w.min_x || x > w.max_x)) {
        w.right = x < w.min_x;
        Vec3 s = w.obj->localScale();
        w.obj->setLocalScale({w.right ? -kEnemyScale : kEnemyScale, s.y, s.z});  // art faces left
      }
      w.rb->addForce({w.right ? kWalkForce : -kWalkForce, 0});
    }
    for (host::RigidBody* b : bullets_) {
      Vec3 p = b->object().worldPosition();
      if (p.x < -6.4f || p.x > 6.4f) b->object().setWorldPosition({0, p.y, p.z});
    }
  }

 private:
  template <class T>
  T* add(SceneObject* obj, const char* type, const host::ShapeDef& def) {
    T* c = obj->addComponent<T>(type);
    c->def = def;
    c->onAttached();
    return c;
  }
  host::RigidBody* body(SceneObject* obj, float mass, float damping) {
    auto* rb = obj->addComponent<host::RigidBody>("RigidBody");
    rb->mass = mass;
    rb->linear_damping = damping;
    rb->onAttached();
    return rb;
  }
  SceneObject* child(SceneObject* parent, const std::string& name, Vec3 pos, const std::string& tag = "Untagged") {
    auto obj = std::make_unique<SceneObject>(name);
    obj->setTag(tag);
    obj->setLocalPosition(pos);
    SceneObject* raw = obj.get();
    parent->addChild(std::move(obj));
    return raw;
  }
  // Sizes in the art's units, as the enemy templates have them, drawn at scale 0.35.
  Walker enemy(float x, float y, bool left_side) {
    SceneObject* e = child(layer_, "enemy", {x, y}, "enemy");
    bool right = left_side;  // walking towards the barricade on its side
    e->setLocalScale({right ? -kEnemyScale : kEnemyScale, kEnemyScale, 1});
    Walker w{e, body(e, 2, 5), left_side ? -6.4f : 2.6f, left_side ? -2.6f : 6.4f, right};
    add<host::Collider>(e, "Collider", box("enemy_solid", 0.857f, 0.429f, 0, 0.214f));
    add<host::Area>(child(e, "atk_wide", {0, 0}), "Area", box("enemy_atk", 0.714f, 1.429f, -0.929f, 1.714f));
    add<host::Area>(child(e, "body", {0, 0}), "Area", box("enemy_body", 2, 3.429f, 0, 1.714f));
    add<host::Area>(child(e, "see_wide", {0, 0}), "Area", box("enemy_sight", 40, 9.143f, -14.286f, 1.714f));
    add<host::Area>(child(e, "hit_range", {0, 0}, "enemy_hit_range"), "Area", box("enemy_hit", 2, 3.429f, 0, 1.714f));
    return w;
  }

  SceneObject root_{"root"};
  SceneObject* layer_ = nullptr;
  std::vector<Walker> walkers_;
  std::vector<host::RigidBody*> bullets_;
};

void runSteps(benchmark::State& state, int bullets, bool turn_at_ends, int warm_up_steps) {
  host::Engine engine{host::Engine::Options{}};
  int n = static_cast<int>(state.range(0));
  auto field = std::make_unique<Battlefield>(n);
  field->openFire(bullets);
  for (int i = 0; i < warm_up_steps; ++i) {
    field->tick(turn_at_ends);
    engine.physics().step(kStep);
    engine.physics().takeEvents();
  }
  size_t events = 0;
  for (auto _ : state) {
    field->tick(turn_at_ends);
    engine.physics().step(kStep);
    events += engine.physics().takeEvents().size();
  }
  state.counters["per_body"] = benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["events"] = benchmark::Counter(static_cast<double>(events), benchmark::Counter::kAvgIterations);
  field.reset();  // before the engine, so its world sees every removal
}

// Walkers spread over the field, turning at the barricades and the screen edges.
void BM_PhysicsStep(benchmark::State& state) { runSteps(state, 0, true, 50); }
// The same with forty bullets flying through the crowd (both sides big enough for the grid).
void BM_PhysicsStepUnderFire(benchmark::State& state) { runSteps(state, 40, true, 50); }
// Every walker pressed against its barricade, as at the end of a lost night.
void BM_PhysicsStepCrowdAtWall(benchmark::State& state) { runSteps(state, 0, false, 400); }

BENCHMARK(BM_PhysicsStep)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepUnderFire)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepCrowdAtWall)->Arg(50)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
