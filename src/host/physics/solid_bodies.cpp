#include "host/physics/solid_bodies.h"

#include <box2d/box2d.h>

#include <cmath>

#include "host/physics/collider.h"
#include "host/physics/rigid_body.h"
#include "host/physics/world_shape.h"
#include "host/scene_object.h"

namespace host {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// Smaller shapes (an object scaled to nothing) get no fixture: Box2D cannot solve them.
constexpr float kMinHalfExtent = 0.001f;
// A fixture is remade when its shape in body space moves or changes by more than this
// (the object turned round, was scaled or moved under its body), not for rounding noise.
constexpr float kReshapeTolerance = 1e-4f;

Collider* colliderOf(b2Fixture* f) { return reinterpret_cast<Collider*>(f->GetUserData().pointer); }
RigidBody* rigidBodyOf(b2Body* b) { return reinterpret_cast<RigidBody*>(b->GetUserData().pointer); }

bool takesPart(const SceneObject& obj) { return !obj.destroyed() && obj.activeInHierarchy(); }

b2BodyType bodyTypeOf(const std::string& type) {
  if (type == "static") return b2_staticBody;
  if (type == "kinematic") return b2_kinematicBody;
  return b2_dynamicBody;
}

// The template's mass whatever the fixtures (which have no density); a turning body gets the
// moment of inertia of its fixtures' shapes scaled to that mass.
void applyMass(RigidBody& rb) {
  b2Body* body = rb.body;
  if (body->GetType() != b2_dynamicBody) return;
  b2MassData md;
  md.mass = rb.mass;
  md.center.SetZero();
  md.I = 0;
  if (!rb.fixed_rotation) {
    float shape_mass = 0, shape_inertia = 0;
    for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
      b2MassData fm;
      f->GetShape()->ComputeMass(&fm, 1);
      shape_mass += fm.mass;
      shape_inertia += fm.I;
    }
    md.I = shape_mass > 0 ? shape_inertia * rb.mass / shape_mass : rb.mass * 0.125f;  // else a disc of radius 0.5
  }
  body->SetMassData(&md);
}

// A collider's shape in the space of the body that carries it.
struct FixtureShape {
  bool circle = false;
  float cx = 0, cy = 0, half_w = 0, half_h = 0, angle = 0;

  bool degenerate() const { return half_w < kMinHalfExtent || half_h < kMinHalfExtent; }
  bool closeTo(const FixtureShape& o) const {
    auto near = [](float a, float b) { return std::fabs(a - b) <= kReshapeTolerance; };
    return circle == o.circle && near(cx, o.cx) && near(cy, o.cy) && near(half_w, o.half_w) &&
           near(half_h, o.half_h) && near(angle, o.angle);
  }
};

FixtureShape shapeOnBody(const WorldShape& w, const b2Body& body) {
  const b2Transform& xf = body.GetTransform();
  b2Vec2 local = b2MulT(xf.q, b2Vec2(w.cx, w.cy) - xf.p);
  return {w.circle, local.x, local.y, w.half_w, w.half_h, w.angle - body.GetAngle()};
}

b2Fixture* makeFixture(Collider& c, b2Body& body, const FixtureShape& s) {
  b2FixtureDef fd;
  fd.density = 0;  // the body's mass comes from its template
  fd.friction = 0;
  fd.restitution = 0;
  fd.userData.pointer = reinterpret_cast<uintptr_t>(&c);
  b2PolygonShape box;
  b2CircleShape circle;
  if (s.circle) {
    circle.m_p.Set(s.cx, s.cy);
    circle.m_radius = s.half_w;
    fd.shape = &circle;
  } else {
    box.SetAsBox(s.half_w, s.half_h, b2Vec2(s.cx, s.cy), s.angle);
    fd.shape = &box;
  }
  return body.CreateFixture(&fd);
}

}  // namespace

struct SolidBodies::ColliderSlot {
  Collider* collider = nullptr;
  b2Body* own_body = nullptr;  // the static body of a collider with no rigid body above it
  FixtureShape placed;         // the shape its fixture was made with
  // The nearest rigid body up the parent chain, as found for the object's parentage stamp and
  // the world's bodies serial; looked for again when either changes.
  RigidBody* owner = nullptr;
  uint32_t owner_parentage = 0;
  uint64_t owner_bodies = 0;
  // The scale and turn of the object when its shape on the body was last looked at.
  Vec3 formed_scale;
  float formed_rotation = 0;
};

// Records begun contacts during the Box2D step; they are handed out after it.
class SolidBodies::ContactRecorder : public b2ContactListener {
 public:
  std::vector<std::pair<ObjRef, ObjRef>> begun;
  void BeginContact(b2Contact* contact) override {
    begun.push_back({ObjRef(&colliderOf(contact->GetFixtureA())->object()),
                     ObjRef(&colliderOf(contact->GetFixtureB())->object())});
  }
};

// Colliders meet only when their layers do; other pairs never become contacts.
class SolidBodies::LayerFilter : public b2ContactFilter {
 public:
  explicit LayerFilter(const LayerTable& layers) : layers_(layers) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    int la = colliderOf(a)->layer_index, lb = colliderOf(b)->layer_index;
    return la >= 0 && lb >= 0 && la < layers_.count() && lb < layers_.count() && layers_.meets(la, lb);
  }

 private:
  const LayerTable& layers_;
};

SolidBodies::SolidBodies(const LayerTable& layers)
    : layers_(layers), filter_(std::make_unique<LayerFilter>(layers)), recorder_(std::make_unique<ContactRecorder>()) {
  makeWorld();
}

SolidBodies::~SolidBodies() = default;

void SolidBodies::makeWorld() {
  world_ = std::make_unique<b2World>(b2Vec2(0, 0));  // side view: nothing falls
  world_->SetContactFilter(filter_.get());
  world_->SetContactListener(recorder_.get());
}

void SolidBodies::add(RigidBody* rb) {
  rb->slot = static_cast<int>(bodies_.size());
  bodies_.push_back(rb);
  ++bodies_serial_;
}

void SolidBodies::remove(RigidBody* rb) {
  int slot = rb->slot;
  if (slot < 0 || slot >= static_cast<int>(bodies_.size()) || bodies_[slot] != rb) return;
  if (rb->body) {
    for (b2Fixture* f = rb->body->GetFixtureList(); f; f = f->GetNext()) colliderOf(f)->fixture = nullptr;
    world_->DestroyBody(rb->body);
    rb->body = nullptr;
  }
  bodies_[slot] = bodies_.back();
  bodies_[slot]->slot = slot;
  bodies_.pop_back();
  rb->slot = -1;
  rb->has_synced = false;
  ++bodies_serial_;
}

void SolidBodies::add(Collider* c) {
  c->slot = static_cast<int>(colliders_.size());
  colliders_.push_back({c, nullptr, {}, nullptr, 0, 0, {}, 0});  // no bodies serial is 0: looked for at once
}

void SolidBodies::remove(Collider* c) {
  int slot = c->slot;
  if (slot < 0 || slot >= static_cast<int>(colliders_.size()) || colliders_[slot].collider != c) return;
  dropFixture(*c);
  dropOwnBody(colliders_[slot]);
  colliders_[slot] = colliders_.back();
  colliders_[slot].collider->slot = slot;
  colliders_.pop_back();
  c->slot = -1;
}

void SolidBodies::relayer() {
  for (ColliderSlot& s : colliders_) {
    s.collider->layer_index = layers_.indexOf(s.collider->def.layer);
    if (s.collider->fixture) s.collider->fixture->Refilter();
  }
}

void SolidBodies::clear() {
  for (RigidBody* rb : bodies_) {
    rb->body = nullptr;
    rb->slot = -1;
    rb->has_synced = false;
  }
  for (ColliderSlot& s : colliders_) {
    s.collider->fixture = nullptr;
    s.collider->slot = -1;
  }
  bodies_.clear();
  colliders_.clear();
  ++bodies_serial_;
  recorder_->begun.clear();
  makeWorld();
}

void SolidBodies::step(float dt, std::vector<PhysicsEvent>& events) {
  syncBodiesIn();
  syncCollidersIn();
  recorder_->begun.clear();
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  writeBodiesBack();
  for (const auto& [a, b] : recorder_->begun) {
    events.push_back({PhysicsEvent::Kind::BodyContact, a, b});
    events.push_back({PhysicsEvent::Kind::BodyContact, b, a});
  }
}

void SolidBodies::syncBodiesIn() {
  for (RigidBody* rb : bodies_) {
    SceneObject& obj = rb->object();
    bool alive = takesPart(obj);
    Placement at = obj.worldPlacement();
    Vec3 pos = at.pos;
    float rot = at.rotation;
    if (!rb->body) {
      b2BodyDef bd;
      bd.type = bodyTypeOf(rb->type);
      bd.position.Set(pos.x, pos.y);
      bd.angle = degToRad(rot);
      bd.linearVelocity.Set(rb->start_velocity.x, rb->start_velocity.y);
      bd.fixedRotation = rb->fixed_rotation;
      bd.enabled = alive;
      bd.userData.pointer = reinterpret_cast<uintptr_t>(rb);
      rb->body = world_->CreateBody(&bd);
      rb->last_synced_pos = pos;
      rb->last_synced_rot = rot;
      rb->has_synced = true;
      applyMass(*rb);
    }
    b2Body* body = rb->body;
    if (body->IsEnabled() != alive) body->SetEnabled(alive);
    if (!alive) {
      rb->pending_force = {};  // a force lasts one step, taken part in or not
      continue;
    }
    // Game code moved the object since the last step: the body jumps there, keeping its velocity.
    if (pos.x != rb->last_synced_pos.x || pos.y != rb->last_synced_pos.y || rot != rb->last_synced_rot) {
      body->SetTransform(b2Vec2(pos.x, pos.y), degToRad(rot));
      body->SetAwake(true);
      rb->last_synced_rot = rot;
    }
    rb->last_synced_pos = pos;  // z too: the step keeps the depth the game gave the object
    body->SetLinearDamping(rb->linear_damping);
    body->SetGravityScale(rb->gravity_scale);
    if (rb->pending_force != Vec3{}) body->ApplyForceToCenter(b2Vec2(rb->pending_force.x, rb->pending_force.y), true);
    rb->pending_force = {};
  }
}

void SolidBodies::syncCollidersIn() {
  for (ColliderSlot& slot : colliders_) syncCollider(slot);
}

void SolidBodies::syncCollider(ColliderSlot& slot) {
  Collider& c = *slot.collider;
  const SceneObject& obj = c.object();
  if (!takesPart(obj)) {
    dropFixture(c);
    return;
  }
  Placement at = obj.worldPlacement();
  b2Body* target = nullptr;
  if (slot.owner_parentage != obj.parentageStamp() || slot.owner_bodies != bodies_serial_) {
    slot.owner = obj.getComponentInParents<RigidBody>();
    slot.owner_parentage = obj.parentageStamp();
    slot.owner_bodies = bodies_serial_;
  }
  if (RigidBody* owner = slot.owner) {
    dropOwnBody(slot);
    target = owner->body;  // none until the owner has joined the world
  } else {
    target = ownStaticBody(slot, at);
  }
  if (!target) {
    dropFixture(c);
    return;
  }
  // On its body's own object a collider keeps its shape on the body until the object turns or
  // is scaled: the body follows the object, or the object the body.
  bool on_body_object = slot.owner && &slot.owner->object() == &obj;
  if (on_body_object && c.fixture && c.fixture->GetBody() == target && at.scale == slot.formed_scale &&
      at.rotation == slot.formed_rotation)
    return;
  slot.formed_scale = at.scale;
  slot.formed_rotation = at.rotation;
  FixtureShape shape = shapeOnBody(placeShape(c.def, c.def.shape == "circle", at), *target);
  if (shape.degenerate()) {
    dropFixture(c);
    return;
  }
  if (c.fixture && c.fixture->GetBody() == target && shape.closeTo(slot.placed)) return;
  dropFixture(c);
  c.fixture = makeFixture(c, *target, shape);
  slot.placed = shape;
  if (RigidBody* rb = rigidBodyOf(target)) applyMass(*rb);
}

b2Body* SolidBodies::ownStaticBody(ColliderSlot& slot, const Placement& at) {
  b2Vec2 pos(at.pos.x, at.pos.y);
  float angle = degToRad(at.rotation);
  if (!slot.own_body) {
    b2BodyDef bd;
    bd.type = b2_staticBody;
    bd.position = pos;
    bd.angle = angle;
    slot.own_body = world_->CreateBody(&bd);
  } else if (slot.own_body->GetPosition() != pos || slot.own_body->GetAngle() != angle) {
    slot.own_body->SetTransform(pos, angle);
  }
  return slot.own_body;
}

void SolidBodies::dropFixture(Collider& c) {
  if (!c.fixture) return;
  b2Body* body = c.fixture->GetBody();
  body->DestroyFixture(c.fixture);
  c.fixture = nullptr;
  if (RigidBody* rb = rigidBodyOf(body)) applyMass(*rb);
}

void SolidBodies::dropOwnBody(ColliderSlot& slot) {
  if (!slot.own_body) return;
  if (slot.collider->fixture && slot.collider->fixture->GetBody() == slot.own_body) slot.collider->fixture = nullptr;
  world_->DestroyBody(slot.own_body);
  slot.own_body = nullptr;
}

void SolidBodies::writeBodiesBack() {
  for (RigidBody* rb : bodies_) {
    b2Body* body = rb->body;
    if (!body->IsEnabled() || !body->IsAwake() || body->GetType() == b2_staticBody) continue;
    SceneObject& obj = rb->object();
    b2Vec2 p = body->GetPosition();
    obj.setWorldPosition({p.x, p.y, rb->last_synced_pos.z});
    rb->last_synced_pos = obj.worldPosition();
    if (!rb->fixed_rotation) {
      obj.setWorldRotation(radToDeg(body->GetAngle()));
      rb->last_synced_rot = obj.worldRotation();
    }
  }
}

}  // namespace host
