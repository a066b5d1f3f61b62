/*
 * Index 1 or 0 shows or hides the object itself; 2 asks the backend to quit, if there is one.
 */
#include "host/ui/quit_confirm.h"

#include "host/backend/backend.h"
#include "host/engine.h"
#include "host/scene_object.h"

namespace host {

void QuitConfirm::btnQuit(int index) {
  if (index == 0 || index == 1) object().setActive(index == 1);
  if (index == 2)
    if (Backend* backend = engine().backend()) backend->requestQuit();
}

}  // namespace host
