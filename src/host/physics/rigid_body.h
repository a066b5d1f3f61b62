// A 2D rigid body on a scene object (Box2D underneath): dynamic, kinematic or static,
// with mass, linear damping and gravity scale from content.
#pragma once
#include <string>

#include "host/component.h"
#include "host/fields.h"
#include "host/math.h"

class b2Body;

namespace host {

class RigidBody : public Component {
 public:
  // Content fields.
  std::string type = "dynamic";  // content field "body": "dynamic", "kinematic" or "static"
  float mass = 1;
  float linear_damping = 0;
  float gravity_scale = 0;
  bool fixed_rotation = true;

  // A force in continuous-force mode for the next physics step only:
  // the velocity changes by force x step / mass. Forces added before one step add up.
  void addForce(Vec3 force);
  // Linear velocity in units per second (z is 0); before the first step, the one it will start with.
  Vec3 velocity() const;
  // Sets the linear velocity at once (z is ignored); before the first step, the starting velocity.
  void setVelocity(Vec3 v);

  void describe(FieldVisitor& v) override;
  void onAttached() override;
  void onDestroyed() override;

  // Physics bookkeeping (owned by the physics world).
  b2Body* body = nullptr;  // made at the first step after the body joins the world
  Vec3 pending_force;
  Vec3 start_velocity;   // set before the body is made; the body starts with it
  Vec3 last_synced_pos;  // world position written by the last step; a differing one is a teleport
  float last_synced_rot = 0;  // world rotation likewise
  bool has_synced = false;
  int slot = -1;  // the physics world's slot for this body
};

}  // namespace host
