// The task overlay ("Pre/ui_doing") of the shelter's timed tasks: it shows the task's picture
// for 1.5 seconds of game time, then has the controller apply the result and removes itself.
#pragma once

#include "host/component.h"
#include "host/fields.h"

class UI_Doing : public host::Component {
 public:
  static constexpr float kSeconds = 1.5f;

  int doing_index = 0;  // the task (shelter/task_index.h)

  // Shows the picture of the task in doing_index on the child "img".
  void initDoing();
  void onBegin() override;
  // Counts game time (so a paused game holds the task) and applies the task when it is up.
  void fixedTick() override;
  void describe(host::FieldVisitor& v) override;

 private:
  float counter_doing = 0;
};
