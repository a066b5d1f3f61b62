// Runs a parsed scenario script against the engine: frames pass only on wait/frames,
// everything else acts between frames. Returns the program's exit code.
#pragma once
#include <functional>
#include <ostream>
#include <vector>

#include "host/input/joystick.h"
#include "host/scenario/script.h"
#include "host/scene_find.h"

namespace host {

class Engine;
class Backend;

class ScenarioRunner {
 public:
  // step_frame runs one frame of 1/60 s (and draws it in the window); false when the
  // player closed the window.
  ScenarioRunner(Engine& engine, Backend& backend, std::function<bool()> step_frame, std::ostream& out);
  // 0 when the script ran to its end, quit or the game asked to quit (the title's quit
  // button); 3 for a press, call or ad that could not be
  // carried out; 2 for a bad argument found while running; 1 for any other failure.
  int run(const std::vector<ScriptCommand>& script);
  // A scene is already loaded (the command line named one): no implicit start.
  void markStarted() { started_ = true; }

 private:
  int execute(const ScriptCommand& cmd);
  bool frames(long count);
  void applyStick();
  int fail(const ScriptCommand& cmd, int code, const std::string& why);

  SceneFind<Joystick> stick_;
  Engine& engine_;
  Backend& backend_;
  std::function<bool()> step_frame_;
  std::ostream& out_;
  bool started_ = false;
  bool stick_held_ = false;
  float stick_x_ = 0, stick_y_ = 0;
  bool window_closed_ = false;
};

}  // namespace host
