// A real engine on the game's scenes for the game's tests: start, reach the day or night, read the screen.
#include "support/core_fixture.h"

#include <unistd.h>

#include "core/register_game.h"
#include "host/ui/widgets.h"

void CoreTest::SetUp() {
  registerGame();
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id with the suite and test name keeps tests that run at the same time out of each
  // other's saves. Anything left under the same name is removed before the engine starts.
  save_dir_ = std::filesystem::temp_directory_path() /
              ("nightwall_core_" + std::to_string(getpid()) + "_" + info->test_suite_name() + "_" + info->name());
  std::filesystem::remove_all(save_dir_);
  startEngine();
}

void CoreTest::TearDown() {
  // The engine goes first, so that it is no longer using the directory when that is removed.
  engine_.reset();
  std::filesystem::remove_all(save_dir_);
}

void CoreTest::startEngine() {
  // Without this reset the new engine would be built while the old one still lived, both on the
  // same save directory.
  engine_.reset();
  host::Engine::Options opts;
  opts.save_dir = save_dir_.string();
  opts.seed = 7;
  engine_ = std::make_unique<host::Engine>(opts);
}

void CoreTest::store(const std::map<std::string, int>& values) {
  for (auto& [key, value] : values) engine_->store().set(key, value);
}

Game& CoreTest::startGame() {
  engine_->loadScene("Main");
  frames(1);
  engine_->loadScene("Game");
  frames(1);
  return game();
}

void CoreTest::frames(int n) {
  for (int i = 0; i < n; ++i) engine_->runFrame(1.0 / 60);
}

void CoreTest::reachDay() {
  // 125 frames of 1/60 second are about 2.08 seconds of real time, enough for the banner to end.
  frames(125);
  if (visible("ui_teach")) game().btnTeach_close();
  ASSERT_EQ(game().day_state_index, 11);
}

void CoreTest::reachNight() {
  game().initRole(1);
  game().dealDay(0);
  frames(125);
  ASSERT_EQ(game().day_state_index, 1);
}

// Passes over children without a direct "txt" child, and destroyed dialogs that are still in the
// list.
std::vector<std::string> CoreTest::dialogTexts() {
  std::vector<std::string> texts;
  for (const auto& dialog : game().other2_layer->children())
    if (host::SceneObject* txt = dialog->childByName("txt"); txt && !dialog->destroyed())
      texts.push_back(txt->getComponent<host::Label>()->text);
  return texts;
}

void CoreTest::watchAd() {
  ASSERT_TRUE(engine_->ads().finish()) << "no ad on screen";
  frames(1);
}

void CoreTest::skipAd() {
  ASSERT_TRUE(engine_->ads().close()) << "no ad on screen";
  frames(1);
}

// Throws on a missing path, so visible() with a mistyped path fails the test instead of reading as
// hidden.
host::SceneObject& CoreTest::at(const std::string& path) {
  host::SceneObject* o = engine_->scene()->find(path);
  if (!o) throw std::runtime_error("no object at " + path);
  return *o;
}

std::string CoreTest::textAt(const std::string& path) { return at(path).getComponent<host::Label>()->text; }
