// The settings dialog over the battle: one switch for all music and sound effects, and a
// close button that resumes the game. Created from the template "Pre/set_layer".
#pragma once
#include "host/component.h"

class LayerSet : public host::Component {
 public:
  void onBegin() override;
  // Shows the switch face ("btn_on" / "btn_off") that matches the sound setting.
  void dealSet();
  // 1 toggles the sound, 0 closes the dialog; other indices do nothing.
  void btnPress(int index);
};
