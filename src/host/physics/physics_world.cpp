// TEMPORARY placeholder until the physics world lands.
#include "host/physics/physics_world.h"

#include "host/physics/area.h"
#include "host/physics/collider.h"
#include "host/physics/rigid_body.h"

namespace host {
struct PhysicsWorld::Impl {};
PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;
void PhysicsWorld::setLayers(const std::vector<std::string>&, const std::vector<std::pair<std::string, std::string>>&) {}
void PhysicsWorld::loadLayers(const std::string&) {}
int PhysicsWorld::layerIndex(const std::string&) const { return 0; }
void PhysicsWorld::add(RigidBody*) {}
void PhysicsWorld::remove(RigidBody*) {}
void PhysicsWorld::add(Area*) {}
void PhysicsWorld::remove(Area*) {}
void PhysicsWorld::add(Collider*) {}
void PhysicsWorld::remove(Collider*) {}
void PhysicsWorld::step(float) {}
std::vector<PhysicsEvent> PhysicsWorld::takeEvents() { return {}; }
void PhysicsWorld::clear() {}

void RigidBody::addForce(Vec3 f) { pending_force = pending_force + f; }
Vec3 RigidBody::velocity() const { return {}; }
void RigidBody::setVelocity(Vec3) {}
void RigidBody::describe(FieldVisitor& v) {
  v.field("type", type);
  v.field("mass", mass);
  v.field("linear_damping", linear_damping);
  v.field("gravity_scale", gravity_scale);
  v.field("fixed_rotation", fixed_rotation);
}
void RigidBody::onAttached() {}
void RigidBody::onDestroyed() {}
void Area::onAttached() {}
void Area::onDestroyed() {}
void Collider::onAttached() {}
void Collider::onDestroyed() {}
}  // namespace host
