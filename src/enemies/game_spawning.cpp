// The night's spawner: one enemy per call, its kind allowed by the day number, from a random
// screen edge on a random depth row; on every third day the next-to-last spawn is a boss.
#include <string>
#include <vector>

#include "core/game.h"
#include "enemies/enemy.h"
#include "host/base/random.h"
#include "host/base/screen.h"
#include "host/math.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/services.h"

namespace {
constexpr int kHighestKind = 5;
constexpr float kNearestRow = -2.6f;
constexpr float kFarthestRow = 0.0f;

bool isBossSpawn(int day, int spawned, int quota) { return day >= 1 && day % 3 == 0 && spawned == quota - 1; }

Enemy& spawnEnemy(Game& game, const std::string& template_path, host::Vec3 pos, bool is_left) {
  Enemy& enemy = host::instantiateUnder(*game.sp_layer, template_path, pos)->require<Enemy>();
  enemy.initEnemy(is_left);
  return enemy;
}
}  // namespace

void Game::gameAddEnemy() {
  game_enemy_add_num += 1;
  int day = game_day_num;

  // Each kind threshold the day has reached draws again; the last draw counts.
  int kind = 0;
  for (int t = 1; t <= kHighestKind && day >= t; ++t) kind = host::random().rangeInt(0, t + 1);

  float edge = static_cast<float>(host::screen().width) / 200.0f;
  bool is_left = host::random().rangeInt(0, 100) < 50;
  float x = is_left ? edge : -edge;

  float y = host::random().range(kNearestRow, kFarthestRow);
  host::Vec3 pos(x, y, y - 5);

  if (isBossSpawn(day, game_enemy_add_num, game_enemy_max_num)) {
    addBoss(host::random().rangeInt(0, 2), pos, is_left);
    dealBossWarn();
  } else {
    addEnemy(kind, pos, is_left);
  }
}

void Game::addEnemy(int index, host::Vec3 pos, bool is_left) {
  spawnEnemy(*this, "Pre/enemy" + std::to_string(index), pos, is_left);
}

void Game::addBoss(int index, host::Vec3 pos, bool is_left) {
  spawnEnemy(*this, "Pre/boss" + std::to_string(index), pos, is_left).is_boss = true;
}
