#include "battle_crowd.h"

#include <random>

#include "core/game.h"
#include "core/register_game.h"
#include "enemies/enemy.h"
#include "host/base/time.h"
#include "host/scene_object.h"

namespace {
constexpr int kEnemyKinds = 6;
constexpr int kSturdyWall = 1'000'000'000;
constexpr float kEndless = 1e9f;
constexpr int kNight = 1;
}  // namespace

BattleCrowd::BattleCrowd(int enemies, uint64_t seed) {
  registerGame();
  host::Engine::Options options;
  options.seed = seed;
  engine_ = std::make_unique<host::Engine>(options);
  engine_->store().set("game_teach0", 1);
  engine_->store().set("game_teach1", 1);
  engine_->loadScene("Game");
  engine_->runFrame(1.0 / 60);  // everything begins; the day banner pauses the game

  Game& g = game();
  g.initRole(1);
  g.day_state_index = kNight;
  g.ui_day->setActive(false);
  g.img_enemy_num->setActive(true);
  g.game_enemy_max_num = g.game_enemy_add_num = enemies;  // the spawner has nothing left to do
  Game::total_base_max_hp = Game::total_base_hp = kSturdyWall;
  g.refrushBaseHp();
  g.refrushEnemyNum();
  host::clock().setTimeScale(1);
  spread(enemies);
  engine_->runFrame(0);  // the enemies begin
}

BattleCrowd::~BattleCrowd() = default;

Game& BattleCrowd::game() { return *Game::share(); }

// Enemies of all kinds on random rows, half on each side, from the wall out to the screen edge.
void BattleCrowd::spread(int enemies) {
  std::mt19937 rng(static_cast<uint32_t>(enemies));
  std::uniform_real_distribution<float> out(2.6f, 6.4f), row(-2.6f, 0);
  for (int i = 0; i < enemies; ++i) {
    bool walks_left = i % 2 == 0;  // in from the right edge, as the game's is_left says
    float x = walks_left ? out(rng) : -out(rng), y = row(rng);
    game().addEnemy(i % kEnemyKinds, {x, y, y - 5}, walks_left);
    host::SceneObject& layer = *game().sp_layer;
    Enemy& e = layer.child(layer.childCount() - 1)->require<Enemy>();
    e.enemy_hp = e.enemy_max_hp = kEndless;
  }
}

void BattleCrowd::tick() { engine_->runFrame(host::Clock::kFixedStep); }

void BattleCrowd::ticks(int n) {
  for (int i = 0; i < n; ++i) tick();
}
