#include "shelter/ui_doing.h"

#include "core/game.h"
#include "core/ui_parts.h"
#include "host/base/time.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/ui/widgets.h"
#include "shelter/task_index.h"

namespace {

// The picture of a task, or null for an index that keeps the template's own. The index after
// scavenging and after searching shows the same picture as the task itself.
const char* taskPicture(int index) {
  switch (index) {
    case task::kRepair:
    case task::kFullRepair:
      return "game/img_ing_xiu";
    case task::kScavenge:
    case task::kScavenge + 1:
      return "game/img_ing_sao";
    case task::kSearch:
    case task::kSearch + 1:
      return "game/img_ing_search";
    default:
      return nullptr;
  }
}

}  // namespace

void UI_Doing::initDoing() {
  if (const char* picture = taskPicture(doing_index)) childImage(host::ObjRef(&object()), "img").setSprite(picture);
}

void UI_Doing::onBegin() { counter_doing = 0; }

void UI_Doing::fixedTick() {
  counter_doing += host::Clock::kFixedStep;
  if (counter_doing < kSeconds) return;
  counter_doing = 0;
  Game::share()->makeDoing(doing_index);
  object().destroy();
}

void UI_Doing::describe(host::FieldVisitor& v) {
  v.field("doing_index", doing_index);
  v.field("counter_doing", counter_doing);
}
