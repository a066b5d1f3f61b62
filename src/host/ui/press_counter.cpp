/*
 * Counts each press and rewrites the text of the "txt" part's Label from the new total.
 */
#include "host/ui/press_counter.h"

#include <string>

#include "host/scene_object.h"
#include "host/ui/widgets.h"

namespace host {

void PressCounter::btnTestbed() {
  ++presses;
  object().part("txt").require<Label>().setText("確定 ×" + std::to_string(presses));
}

}  // namespace host
