// A whole night of a stored day, played headless as the scenario runner plays it (frames of
// exactly 1/60 s, the save on disk), from the day before it, with a steering hand on the joystick that lines the
// gunner up with the enemy nearest to the wall and lets go so that it fires.
#pragma once
#include <filesystem>
#include <memory>

#include "host/engine.h"

class Game;

class NightRun {
 public:
  // Stored values for the save: the day and the gunner's weapon level.
  struct Save {
    int day = 30;
    int weapon_level = 5;  // a fight: the crowd grows to some eighty before the gunner wins
  };
  explicit NightRun(const Save& save, uint64_t seed = 5);
  ~NightRun();

  // Starts the night and plays it from its first spawn to its clear (or the wall's fall).
  // Returns the game seconds it lasted; wall time is the caller's to take.
  double play();
  // Lets the day run for a while with nothing on the battlefield.
  void idle(double seconds);
  bool cleared() const;
  int kills() const;
  // Enemies on the battlefield during the night: on average over its frames, and at most.
  double meanCrowd() const { return frames_ ? crowd_sum_ / frames_ : 0; }
  int largestCrowd() const { return largest_crowd_; }

 private:
  void reachDay();
  void startNight();
  void frame();
  void steer();

  std::filesystem::path save_dir_;
  std::unique_ptr<host::Engine> engine_;
  double crowd_sum_ = 0;
  long frames_ = 0;
  int largest_crowd_ = 0;
};
