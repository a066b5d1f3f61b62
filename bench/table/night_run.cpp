#include "night_run.h"

#include <cmath>
#include <string>
#include <unistd.h>

#include "combat/role.h"
#include "core/day_state.h"
#include "core/game.h"
#include "core/register_game.h"
#include "enemies/enemy.h"
#include "host/input/joystick.h"
#include "host/scene_object.h"

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFramesPerSecond = 60;
constexpr int kSturdyWall = 1'000'000'000;
constexpr int kMaxNightSeconds = 1200;  // a night that has not ended by then never will
constexpr float kRowTolerance = 0.25f;  // the shooting range is a unit tall
constexpr float kStickHeld = 1.0f;
constexpr float kSideways = 0.01f;      // turns the gunner round, hardly a step aside

}  // namespace

NightRun::NightRun(const Save& save, uint64_t seed) {
  registerGame();
  save_dir_ = std::filesystem::temp_directory_path() / ("nightwall_bench_" + std::to_string(getpid()));
  std::filesystem::remove_all(save_dir_);
  host::Engine::Options options;
  options.save_dir = save_dir_.string();
  options.seed = seed;
  engine_ = std::make_unique<host::Engine>(options);
  host::KeyValueStore& store = engine_->store();
  store.set("game_teach0", 1);
  store.set("game_teach1", 1);
  store.set("game_day_num", save.day);
  store.set("game_weapon_level", save.weapon_level);
  reachDay();
}

NightRun::~NightRun() {
  engine_.reset();
  std::filesystem::remove_all(save_dir_);
}

// The title, then the battle scene until its day banner has gone.
void NightRun::reachDay() {
  engine_->loadScene("Main");
  frame();
  engine_->loadScene("Game");
  while (Game::share()->day_state_index != day_state::kDay) frame();
}

// What the shelter's leave button does, then the night banner and the opening bubble.
void NightRun::startNight() {
  Game& game = *Game::share();
  game.initRole(1);
  // The wall holds, so the night runs its whole length however many enemies reach it.
  Game::total_base_max_hp = Game::total_base_hp = kSturdyWall;
  game.refrushBaseHp();
  game.dealDay(day_state::kNightBanner);
  while (game.day_state_index != day_state::kNight) frame();
  game.btnTalkClose();
}

void NightRun::frame() { engine_->runFrame(kFrame); }

void NightRun::idle(double seconds) {
  for (long i = std::lround(seconds * kFramesPerSecond); i > 0; --i) frame();
}

double NightRun::play() {
  startNight();
  Game& game = *Game::share();
  int game_frames = 0;
  for (int i = 0; i < kMaxNightSeconds * kFramesPerSecond; ++i) {
    if (game.day_state_index != day_state::kNight || Game::in_dead_state) break;
    steer();
    if (host::clock().timeScale() > 0) ++game_frames;
    frame();
    crowd_sum_ += Game::game_enemy_num;
    ++frames_;
    if (Game::game_enemy_num > largest_crowd_) largest_crowd_ = Game::game_enemy_num;
  }
  return static_cast<double>(game_frames) / kFramesPerSecond;
}

bool NightRun::cleared() const { return Game::share()->day_state_index == day_state::kNightCleared; }

int NightRun::kills() const { return Game::share()->game_kill_num; }

// The enemy nearest to the gunner's side of the battlefield is the one to shoot: line up with
// its row facing it, then let go of the stick.
void NightRun::steer() {
  Game& game = *Game::share();
  host::Joystick& stick = *game.joysk.get();
  host::Vec3 gunner = game.sp_role->worldPosition();
  const host::SceneObject* target = nullptr;
  float nearest = 1e9f;
  host::SceneObject& layer = *game.sp_layer;
  for (int i = 0; i < layer.childCount(); ++i) {
    const host::SceneObject& o = *layer.child(i);
    const Enemy* e = o.destroyed() ? nullptr : o.getComponent<Enemy>();
    if (!e || e->in_dead) continue;
    float distance = std::fabs(o.worldPosition().x - gunner.x);
    if (distance < nearest) nearest = distance, target = &o;
  }
  if (!target) {
    stick.release();
    return;
  }
  host::Vec3 at = target->worldPosition();
  bool faces_right = !game.sp_role->getComponent<Role>()->facesLeft();
  bool wants_right = at.x > gunner.x;
  float dy = at.y - gunner.y;
  if (std::fabs(dy) <= kRowTolerance && faces_right == wants_right) {
    stick.release();
    return;
  }
  float v = std::fabs(dy) <= kRowTolerance ? 0 : (dy > 0 ? kStickHeld : -kStickHeld);
  stick.drag(wants_right ? kSideways : -kSideways, v);
}
