// What the message and reward dialogs share: a line of text in their child "txt" and a close
// button. A dialog keeps no state; it stays until one of its buttons is pressed.
#pragma once
#include <string>

#include "host/component.h"

class TsDialog : public host::Component {
 public:
  // Handler of the close button: game time runs again and the dialog goes.
  void btnTS_close();

 protected:
  void showText(const std::string& text);
  // Resumes game time (not behind the defeat panel) and removes the dialog's object.
  void close();
};
