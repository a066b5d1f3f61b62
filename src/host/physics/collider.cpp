/*
 * Checks a collider's shape and registers it with the physics world; destruction unregisters it if
 * an engine is still current.
 */
#include "host/physics/collider.h"

#include "host/engine.h"
#include "host/physics/physics_world.h"
#include "host/physics/shape_check.h"

namespace host {

void Collider::onAttached() { joinPhysics(*this, engine().physics()); }

void Collider::onDestroyed() {
  if (Engine* e = Engine::current()) e->physics().remove(this);
}

}  // namespace host
