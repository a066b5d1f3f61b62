// The air strike's aircraft: crosses the top interface layer towards its nose, 100 interface
// pixels a fixed tick, and drops the strike's bombs once it has passed x = -1000 of the layer.
#pragma once
#include "host/component.h"

class SpFly : public host::Component {
 public:
  void fixedTick() override;

 private:
  void flyOneStep();
};
