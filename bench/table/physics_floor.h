// The physics floor of a battle: a bare Box2D world holding copies of the scene's rigid bodies
// and solid colliders only (no trigger areas, no scene objects, no game). Each copy gets the
// force its game body gets in the same tick, so the floor moves the same bodies the same way.
#pragma once
#include <memory>
#include <vector>

#include "host/object_handle.h"

class b2Body;
class b2World;

namespace host {
class RigidBody;
class Scene;
}  // namespace host

class PhysicsFloor {
 public:
  // Copies the bodies of a scene whose physics has stepped at least once, and puts an object
  // last in the scene whose fixed tick (the last before the game's physics step) hands the
  // forces of the game's bodies over to their copies.
  explicit PhysicsFloor(host::Scene& scene);
  ~PhysicsFloor();
  // The forces of this tick, to the copies; copies whose game bodies are gone are dropped.
  void takeForces();
  // One Box2D step of the game's fixed step.
  void step();
  int bodies() const;

 private:
  void copyBodies(host::Scene& scene);

  struct Mirror {
    host::ObjRef object;  // the game body's object, which owns body
    host::RigidBody* body;
    b2Body* copy;
  };
  std::unique_ptr<b2World> world_;
  std::vector<Mirror> mirrors_;
  host::ObjRef hand_;
};
