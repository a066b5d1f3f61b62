// The air-strike button's look: while an aircraft is already on its way, presses wait for it,
// so the button dims and its child "busy" label says so; it brightens once the bombs fall.
#pragma once

#include "host/component.h"

class SkillButtonLook : public host::Component {
 public:
  void frameTick() override;
};
