// The "leave the game?" dialog: sits on the dialog's object, hidden until asked, and answers
// the handler btnQuit: 1 asks (shows the dialog), 0 closes it, 2 leaves the program.
#pragma once
#include "host/component.h"

namespace host {

class QuitConfirm : public Component {
 public:
  // Handler of the quit button that asks and of the dialog's two buttons; any other index
  // does nothing.
  void btnQuit(int index);
};

}  // namespace host
