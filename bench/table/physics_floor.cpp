/*
 * Builds a second Box2D world from the bodies and fixtures of a running scene and steps it beside
 * the game as the cheapest comparison. The constructor copies the bodies and hangs a component at
 * the end of the scene; its fixed tick calls takeForces, which applies the game's pending forces
 * to the copies. The caller runs step afterwards, so the game's tick has to come first. mirrors_
 * ties each rigid body to its copy.
 */
#include "physics_floor.h"

#include <box2d/box2d.h>

#include <map>
#include <string>

#include "host/base/time.h"
#include "host/engine.h"
#include "host/physics/collider.h"
#include "host/physics/layer_table.h"
#include "host/physics/rigid_body.h"
#include "host/scene.h"

namespace {

constexpr int kVelocityIterations = 8;  // as the game's world steps
constexpr int kPositionIterations = 3;

// Box2D's own category bits stand for the solid layers that occur (at most 16 of them).
class SolidLayerBits {
 public:
  explicit SolidLayerBits(const host::LayerTable& table) : table_(table) {}
  b2Filter filterOf(int layer) {
    b2Filter f;
    f.categoryBits = bitOf(layer);
    // b2Filter starts with a mask that meets everything, so it is cleared before the met layers
    // are added.
    f.maskBits = 0;
    for (auto& [other, bit] : bits_)
      if (table_.meets(layer, other)) f.maskBits |= bit;
    return f;
  }
  // Every layer must be known before the filters are read.
  void note(int layer) { bitOf(layer); }

 private:
  // Bits go out in order of first sight: layers noted as 9, 4, 9 get 1, 2 and 1 again.
  uint16_t bitOf(int layer) {
    auto it = bits_.find(layer);
    if (it != bits_.end()) return it->second;
    uint16_t bit = static_cast<uint16_t>(1u << bits_.size());
    bits_.emplace(layer, bit);
    return bit;
  }
  const host::LayerTable& table_;
  std::map<int, uint16_t> bits_;
};

b2Body* copyOf(b2World& world, const b2Body& from) {
  b2BodyDef bd;
  bd.type = from.GetType();
  bd.position = from.GetPosition();
  bd.angle = from.GetAngle();
  bd.linearVelocity = from.GetLinearVelocity();
  bd.linearDamping = from.GetLinearDamping();
  bd.gravityScale = from.GetGravityScale();
  bd.fixedRotation = from.IsFixedRotation();
  bd.awake = from.IsAwake();
  bd.enabled = from.IsEnabled();
  return world.CreateBody(&bd);
}

}  // namespace

namespace {
// Last in the tree, so its fixed tick comes after every other and right before the physics step.
struct ForcesToTheFloor : host::Component {
  PhysicsFloor* floor = nullptr;
  void fixedTick() override { floor->takeForces(); }
};
}  // namespace

PhysicsFloor::PhysicsFloor(host::Scene& scene) : world_(std::make_unique<b2World>(b2Vec2(0, 0))) {
  copyBodies(scene);
  auto hand = std::make_unique<host::SceneObject>("forces_to_the_floor");
  auto* forces = hand->addComponent<ForcesToTheFloor>("ForcesToTheFloor");
  forces->floor = this;
  // The handle is taken here because the move below leaves hand null.
  hand_ = host::ObjRef(hand.get());
  scene.root().addChild(std::move(hand));
  forces->begun = true;  // it has nothing to begin with: it ticks from the next pass on
  scene.componentBegun(*hand_, *forces);
}

PhysicsFloor::~PhysicsFloor() {
  // A component left in the scene would go on calling a floor that no longer exists.
  if (host::SceneObject* hand = hand_.get()) hand->destroy();
}

int PhysicsFloor::bodies() const { return world_->GetBodyCount(); }

void PhysicsFloor::copyBodies(host::Scene& scene) {
  host::LayerTable layers = host::LayerTable::load(host::engine().assetPath("physics_layers.json"));
  SolidLayerBits bits(layers);
  std::vector<host::Collider*> colliders;
  std::vector<host::RigidBody*> rigid_bodies;
  scene.forEachObject([&](host::SceneObject& o) {
    for (auto& c : o.components()) {
      if (auto* col = dynamic_cast<host::Collider*>(c.get()); col && col->fixture) {
        colliders.push_back(col);
        bits.note(col->layer_index);
      }
      if (auto* rb = dynamic_cast<host::RigidBody*>(c.get()); rb && rb->body) rigid_bodies.push_back(rb);
    }
  });
  std::map<const b2Body*, b2Body*> copies;
  // One copy per game body, so several colliders on the same body share it.
  auto copy = [&](const b2Body* from) {
    auto it = copies.find(from);
    if (it == copies.end()) it = copies.emplace(from, copyOf(*world_, *from)).first;
    return it->second;
  };
  for (host::RigidBody* rb : rigid_bodies) copy(rb->body);
  for (host::Collider* c : colliders) {
    b2FixtureDef fd;
    fd.shape = c->fixture->GetShape();
    fd.density = 0;
    fd.friction = 0;
    fd.filter = bits.filterOf(c->layer_index);
    copy(c->fixture->GetBody())->CreateFixture(&fd);
  }
  // With zero density the fixtures give no mass, so mass, centre and inertia come from the game
  // body.
  for (auto& [from, to] : copies) {
    b2MassData md;
    from->GetMassData(&md);
    if (to->GetType() == b2_dynamicBody) to->SetMassData(&md);
  }
  // Bodies known only through a collider get no mirror: they receive no forces and stay until the
  // world goes.
  for (host::RigidBody* rb : rigid_bodies) mirrors_.push_back({host::ObjRef(&rb->object()), rb, copies[rb->body]});
}

void PhysicsFloor::takeForces() {
  for (size_t i = 0; i < mirrors_.size();) {
    Mirror& m = mirrors_[i];
    if (!m.object) {
      world_->DestroyBody(m.copy);
      // The last mirror fills the gap and i stays put, so it is looked at next: with A, B, C and A
      // gone, C moves to slot 0.
      m = mirrors_.back();
      mirrors_.pop_back();
      continue;
    }
    host::Vec3 f = m.body->pending_force;
    // The force wakes its copy, so a zero force is skipped to let sleeping copies sleep.
    if (f != host::Vec3{}) m.copy->ApplyForceToCenter(b2Vec2(f.x, f.y), true);
    ++i;
  }
}

void PhysicsFloor::step() { world_->Step(host::Clock::kFixedStep, kVelocityIterations, kPositionIterations); }
