// The gunner's shooting range on its facing side: an enemy hit box inside it raises the
// flag that the gunner consumes with its next attack once the stick is let go.
#pragma once
#include "host/component.h"

class RoleShootRange : public host::Component {
 public:
  void onAreaStay(host::SceneObject& other) override;
};
