// The click every button gives when pressed, through the sound switch: a scene holds one on
// the object with its AudioSource, and the presses of all its buttons play it.
#pragma once

#include "host/component.h"

class ButtonClick : public host::Component {
 public:
  // Plays the click of the running scene, if it has one and sound is on.
  static void playInScene();
};
