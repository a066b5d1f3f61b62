// The battlefield's physics: Box2D moves rigid bodies and resolves solid collisions; trigger
// areas are matched by the host on a uniform grid, filtered by layer before any pair is formed.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/component.h"
#include "host/object_handle.h"

namespace host {

class RigidBody;
class SceneObject;
class Area;
class Collider;

struct PhysicsEvent {
  enum class Kind { AreaEnter, AreaStay, AreaExit, BodyContact };
  Kind kind;
  ObjRef receiver;  // the object whose components get the callback
  ObjRef other;     // the other area's (or body's) own object
  // Whether a begun component of the receiver has this callback, as the step found it: when
  // not, the event need not be delivered.
  bool heard = true;
};

// Whether components with these callbacks take events of this kind.
inline bool heardBy(const Callbacks& has, PhysicsEvent::Kind kind) {
  switch (kind) {
    case PhysicsEvent::Kind::AreaEnter: return has.area_enter;
    case PhysicsEvent::Kind::AreaStay: return has.area_stay;
    case PhysicsEvent::Kind::AreaExit: return has.area_exit;
    case PhysicsEvent::Kind::BodyContact: return has.body_contact;
  }
  return true;
}

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  // Layer names and the pairs of layers that meet (areas meet areas, colliders colliders);
  // registered parts take the new table at once. Throws ContentError on empty, repeated or
  // unknown names.
  void setLayers(const std::vector<std::string>& names,
                 const std::vector<std::pair<std::string, std::string>>& meeting);
  // Reads {"layers": [...], "meet": [[a, b], ...]}; a missing file gives one "default" layer
  // meeting itself; a malformed one throws ContentError naming the file and the fault.
  void loadLayers(const std::string& json_file);
  int layerIndex(const std::string& name) const;  // -1 when unknown

  // Registration, called by the components when they join or leave a scene (onAttached,
  // onDestroyed). Bodies and fixtures are made at the next step; removing the unknown is a no-op.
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
  // Hands over the events of the steps since the last take; the engine delivers them. The
  // buffer given is emptied and kept for the next steps, so no step allocates anew.
  void takeEvents(std::vector<PhysicsEvent>& into);
  std::vector<PhysicsEvent> takeEvents();
  // Before destroyed objects are freed: their areas' overlaps end now, with exits for the
  // surviving partners naming them. Returns whether there are any such exits to deliver.
  bool endOverlapsOfDestroyed(const std::vector<SceneObject*>& destroyed);

  // Drops every body, area and collider (scene change).
  void clear();

 private:
  struct Impl;

  std::unique_ptr<Impl> impl_;
};

}  // namespace host
