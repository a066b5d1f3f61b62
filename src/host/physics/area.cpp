#include "host/physics/area.h"

#include "host/engine.h"
#include "host/physics/shape_check.h"

namespace host {

void Area::onAttached() {
  PhysicsWorld& world = engine().physics();
  layer_index = checkedShapeLayer(*this, def, world);
  world.add(this);
}

void Area::onDestroyed() {
  if (Engine* e = Engine::current()) e->physics().remove(this);
}

}  // namespace host
