// The battlefield's physics: Box2D moves rigid bodies and resolves solid collisions; trigger
// areas are matched by the host on a uniform grid, filtered by layer before any pair is formed.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/object_handle.h"

namespace host {

class RigidBody;
class Area;
class Collider;

struct PhysicsEvent {
  enum class Kind { AreaEnter, AreaStay, AreaExit, BodyContact };
  Kind kind;
  ObjRef receiver;  // the object whose components get the callback
  ObjRef other;     // the other area's (or body's) own object
};

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  // Layer names and the pairs of layers that meet (for areas and for solid colliders).
  // Loaded from content ("physics_layers.json"); unknown layer names are content errors.
  void setLayers(const std::vector<std::string>& names,
                 const std::vector<std::pair<std::string, std::string>>& meeting);
  void loadLayers(const std::string& json_file);  // throws ContentError on a malformed file
  int layerIndex(const std::string& name) const;  // -1 when unknown

  // Registration, called by the components when they join or leave a scene.
  void add(RigidBody* body);
  void remove(RigidBody* body);
  void add(Area* area);
  void remove(Area* area);
  void add(Collider* collider);
  void remove(Collider* collider);

  // One physics step of dt game seconds: syncs moved objects into bodies, applies the pending
  // forces, steps Box2D, writes positions back, then finds area overlaps and contacts.
  // Events are collected, never delivered from inside the step.
  void step(float dt);
  std::vector<PhysicsEvent> takeEvents();

  // Drops every body, area and collider (scene change).
  void clear();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace host
