// The solid side of the world on Box2D: a b2Body for each rigid body and a fixture for each
// collider, kept in step with their scene objects before and after each Box2D step. Contacts
// are filtered by layer, and each contact that begins is reported to both colliders' objects.
#pragma once
#include <memory>
#include <vector>

#include "host/physics/layer_table.h"
#include "host/physics/physics_world.h"
#include "host/physics/world_shape.h"
#include "host/scene_object.h"

class b2Body;
class b2World;

namespace host {

class RigidBody;
class Collider;

class SolidBodies {
 public:
  // The layer table is read at every contact test and must outlive this object.
  explicit SolidBodies(const LayerTable& layers);
  ~SolidBodies();

  // Registration; the Box2D parts are made at the next step.
  void add(RigidBody* body);
  void remove(RigidBody* body);
  void add(Collider* collider);  // collider->layer_index is resolved already
  void remove(Collider* collider);
  // Resolves every collider's layer again after the layer table changed.
  void relayer();

  // Syncs moved objects into the bodies and applies the pending forces, steps Box2D, writes
  // the bodies back to their objects and appends a BodyContact pair for each begun contact.
  void step(float dt, std::vector<PhysicsEvent>& events);
  // Drops every body and collider.
  void clear();

 private:
  struct ColliderSlot;
  class ContactRecorder;
  class LayerFilter;

  void syncBodiesIn();
  void syncCollidersIn();
  void syncCollider(ColliderSlot& slot);
  b2Body* ownStaticBody(ColliderSlot& slot, const Placement& at);
  void dropFixture(Collider& collider);
  void dropOwnBody(ColliderSlot& slot);
  void writeBodiesBack();
  void makeWorld();

  const LayerTable& layers_;
  std::unique_ptr<LayerFilter> filter_;
  std::unique_ptr<ContactRecorder> recorder_;
  std::unique_ptr<b2World> world_;
  std::vector<RigidBody*> bodies_;
  std::vector<ColliderSlot> colliders_;
  uint64_t bodies_serial_ = 1;  // counts the bodies joining and leaving
};

}  // namespace host
