// The battle scene in a crowded night for the benchmarks: N enemies of every kind walking in
// from both edges to strike the wall while the gunner fires, on the real content and engine.
#pragma once
#include <cstdint>
#include <memory>

#include "host/engine.h"

class Game;

class BattleCrowd {
 public:
  // A night with `enemies` enemies spread over both approaches; nothing spawns by itself.
  // The wall and the enemies are made to last, so the crowd stays N for the whole run.
  explicit BattleCrowd(int enemies, uint64_t seed = 7);
  ~BattleCrowd();

  host::Engine& engine() { return *engine_; }
  Game& game();
  // One frame of exactly one fixed step: ticks, physics, callbacks, sweep, frame ticks,
  // animation and tweens (no drawing).
  void tick();
  void ticks(int n);

 private:
  void spread(int enemies);

  std::unique_ptr<host::Engine> engine_;
};
