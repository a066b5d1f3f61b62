// A real engine running the game's scenes for the battle-core tests, with a fresh save
// directory per test and helpers to let real time pass and read the interface.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "host/engine.h"

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // (Re)creates the engine on the test's save directory; earlier stored values stay.
  void startEngine();
  void stopEngine() { engine_.reset(); }
  // Writes integers into the store before the game reads them.
  void store(const std::map<std::string, int>& values);
  // The title scene, then the battle scene, as a player starting the game; runs its first frame.
  Game& startGame();
  void frames(int n);
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  // Runs frames until the day banner has given way to the day (and closes the tutorial).
  void reachDay();
  // From the day, starts the night as the shelter's leave button does and lets the banner pass.
  void reachNight();

  // The lines ("txt") of the message and reward dialogs open under other2_layer, oldest first.
  std::vector<std::string> dialogTexts();
  // The player and the ad on screen: watched to its end, or closed early. Its events arrive
  // with the next frame, which this runs.
  void watchAd();
  void skipAd();

  host::SceneObject& at(const std::string& path);
  std::string textAt(const std::string& path);
  bool visible(const std::string& path) { return at(path).activeInHierarchy(); }
  float timeScale() { return host::clock().timeScale(); }
  Game& game() { return *Game::share(); }
  host::Engine& engine() { return *engine_; }
  int stored(const std::string& key) { return engine_->store().get(key, -12345); }

  std::filesystem::path save_dir_;
  std::unique_ptr<host::Engine> engine_;
};
