// The physics floor of a battle: a bare Box2D world holding copies of the scene's rigid bodies
// and solid colliders only (no trigger areas, no scene objects, no game). Before each step it
// takes the velocities the game's bodies have, so it moves the same bodies the same way.
#pragma once
#include <memory>
#include <vector>

#include "host/object_handle.h"

class b2Body;
class b2World;

namespace host {
class Scene;
}

class PhysicsFloor {
 public:
  // Copies the bodies of a scene whose physics has stepped at least once.
  explicit PhysicsFloor(host::Scene& scene);
  ~PhysicsFloor();
  // Takes over each game body's velocity and sleep; bodies whose objects are gone are dropped.
  void follow();
  // One Box2D step of the game's fixed step.
  void step();
  int bodies() const;

 private:
  void copyBodies(host::Scene& scene);

  struct Mirror {
    host::ObjRef object;  // the game body's object
    b2Body* game_body;
    b2Body* copy;
  };
  std::unique_ptr<b2World> world_;
  std::vector<Mirror> mirrors_;
};
