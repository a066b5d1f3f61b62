/*
 * Forwards the public physics interface to two halves: solid bodies simulated by Box2D, and
 * trigger areas. Both read one layer table and append to one event list, which grows over the
 * steps until takeEvents() empties it. Overlaps ended by destroyed objects go into the same list.
 */
#include "host/physics/physics_world.h"

#include "host/physics/layer_table.h"
#include "host/physics/solid_bodies.h"
#include "host/physics/trigger_areas.h"

namespace host {

struct PhysicsWorld::Impl {
  LayerTable layers;
  // Solids keep a reference to the table, so layers must be declared before them and is later
  // assigned in place, never replaced by another object.
  SolidBodies solids{layers};
  TriggerAreas areas;
  std::vector<PhysicsEvent> events;

  void useLayers(LayerTable table) {
    // The new table has to be in place before relayer(), which looks up layer names in it again.
    layers = std::move(table);
    solids.relayer();
    areas.relayer(layers);
  }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::setLayers(const std::vector<std::string>& names,
                             const std::vector<std::pair<std::string, std::string>>& meeting) {
  impl_->useLayers(LayerTable(names, meeting));
}

void PhysicsWorld::loadLayers(const std::string& json_file) { impl_->useLayers(LayerTable::load(json_file)); }

int PhysicsWorld::layerIndex(const std::string& name) const { return impl_->layers.indexOf(name); }

void PhysicsWorld::add(RigidBody* body) { impl_->solids.add(body); }
void PhysicsWorld::remove(RigidBody* body) { impl_->solids.remove(body); }
void PhysicsWorld::add(Area* area) { impl_->areas.add(area); }
void PhysicsWorld::remove(Area* area) { impl_->areas.remove(area); }
void PhysicsWorld::add(Collider* collider) { impl_->solids.add(collider); }
void PhysicsWorld::remove(Collider* collider) { impl_->solids.remove(collider); }

void PhysicsWorld::step(float dt) {
  // Solids go first, so areas are matched after the bodies' new positions have been written back
  // to their objects.
  impl_->solids.step(dt, impl_->events);
  impl_->areas.step(impl_->layers, impl_->events);
}

void PhysicsWorld::takeEvents(std::vector<PhysicsEvent>& into) {
  into.clear();
  // Swapping hands over the events and leaves the caller's emptied buffer, with its capacity, to
  // collect the next ones.
  into.swap(impl_->events);
}

std::vector<PhysicsEvent> PhysicsWorld::takeEvents() {
  std::vector<PhysicsEvent> out;
  takeEvents(out);
  return out;
}

bool PhysicsWorld::endOverlapsOfDestroyed(const std::vector<SceneObject*>& destroyed) {
  return impl_->areas.endOverlapsOfDestroyed(destroyed, impl_->events);
}

void PhysicsWorld::clear() {
  impl_->solids.clear();
  impl_->areas.clear();
  impl_->events.clear();
}

}  // namespace host
