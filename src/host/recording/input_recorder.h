// Writes a run's inputs as a scenario script that replays it frame for frame: the starting
// store, seed, screen and ad fill, then every stick change, press and ad ending between frames.
#pragma once
#include <cstdint>
#include <fstream>
#include <string>

#include "host/input/joystick.h"
#include "host/scene_find.h"

namespace host {

class Engine;
class Backend;

class InputRecorder {
 public:
  // Starts the script at path with what the replay must begin from: the store as it is now,
  // the seed, the screen, the ad fill, and the first scene (`start` for the title, else
  // `scene NAME`). Call before that scene loads. Watches the engine's presses and ad endings
  // until finished or destroyed. A file that cannot be written throws std::runtime_error.
  InputRecorder(Engine& engine, Backend& backend, const std::string& path, uint64_t seed,
                const std::string& first_scene);
  ~InputRecorder();
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;

  // Right before each frame of the run (exactly 1/60 s each): notes the stick as the game is
  // about to read it, and counts the frame.
  void beforeFrame();
  // Ends the script with a `dump`, closes the file and returns the dump line that the replay
  // will print. The recorder writes nothing more afterwards.
  std::string finish();

 private:
  void pressed(const std::string& handler, int index);
  void adEnded(bool watched_to_end);
  // Writes the frames that passed since the last line, then the line; flushed at once, so a
  // run that is killed leaves a script that replays up to that moment.
  void line(const std::string& text);
  void detach();

  SceneFind<Joystick> stick_;
  Engine& engine_;
  Backend& backend_;
  std::string path_;
  std::ofstream out_;
  long frames_pending_ = 0;
  bool stick_held_ = false;  // the stick as the replay will hold it
  float stick_h_ = 0, stick_v_ = 0;
  bool finished_ = false;
};

}  // namespace host
