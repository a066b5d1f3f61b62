/*
 * Holds a rigid body's settings and checks them before it joins the physics world. The Box2D body
 * appears at a later step, so velocity calls use start_velocity until then and the live body
 * afterwards. Forces just add up here until a step consumes them.
 */
#include "host/physics/rigid_body.h"

#include <box2d/box2d.h>

#include "host/content_error.h"
#include "host/engine.h"
#include "host/scene_object.h"

namespace host {

void RigidBody::addForce(Vec3 f) { pending_force = pending_force + f; }

Vec3 RigidBody::velocity() const {
  if (!body) return start_velocity;
  b2Vec2 v = body->GetLinearVelocity();
  return {v.x, v.y, 0};
}

void RigidBody::setVelocity(Vec3 v) {
  if (body)
    body->SetLinearVelocity(b2Vec2(v.x, v.y));
  else
    start_velocity = {v.x, v.y, 0};
}

void RigidBody::describe(FieldVisitor& v) {
  v.field("body", type);
  v.field("mass", mass);
  v.field("linear_damping", linear_damping);
  v.field("gravity_scale", gravity_scale);
  v.field("fixed_rotation", fixed_rotation);
}

void RigidBody::onAttached() {
  auto fault = [&](const std::string& what) { return ContentError(object().path() + ": RigidBody: " + what); };
  if (type != "dynamic" && type != "kinematic" && type != "static")
    throw fault("unknown \"body\" \"" + type + "\" (dynamic, kinematic or static)");
  // The negated comparison also refuses NaN, which mass <= 0 would let through. Kinematic and
  // static bodies skip this check.
  if (type == "dynamic" && !(mass > 0)) throw fault("a dynamic body needs a mass above 0");
  if (!(linear_damping >= 0)) throw fault("\"linear_damping\" must not be negative");
  engine().physics().add(this);
}

void RigidBody::onDestroyed() {
  if (Engine* e = Engine::current()) e->physics().remove(this);
}

}  // namespace host
