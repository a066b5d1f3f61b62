#include "combat/sp_wall.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/sound.h"
#include "host/base/time.h"
#include "host/scene_object.h"

namespace {

constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeUnits = 0.05f;
constexpr float kShakesPerSecond = 22;
constexpr float kThudGap = 0.15f;  // a crowd at the wall thuds, it does not buzz

// The barricades of the running scene, kept as they are made and freed, so a blow at the
// wall does not search the whole battlefield for them.
std::vector<SpWall*>& liveWalls() {
  static std::vector<SpWall*> walls;
  return walls;
}

}  // namespace

void SpWall::describe(host::FieldVisitor& v) {
  v.binding("picture", picture);
  v.field("wear_sprites", wear_sprites);
  v.binding("as_struck", as_struck);
}

void SpWall::onCreate() {
  liveWalls().push_back(this);
  if (picture) rest_x_ = picture.object()->localPosition().x;
}

SpWall::~SpWall() {
  std::vector<SpWall*>& walls = liveWalls();
  walls.erase(std::remove(walls.begin(), walls.end(), this), walls.end());
}

void SpWall::showWear(float hp_fraction) {
  if (!picture || wear_sprites.empty()) return;
  const int stages = static_cast<int>(wear_sprites.size());
  // Whole while above three quarters, then one stage worse per quarter lost.
  int stage = static_cast<int>(std::floor((1 - hp_fraction) * stages));
  if (stage < 0) stage = 0;
  if (stage >= stages) stage = stages - 1;
  if (picture->sprite != wear_sprites[stage]) picture->setSprite(wear_sprites[stage]);
}

void SpWall::jolt() {
  shaking_for_ = 0;
  if (as_struck && since_thud_ >= kThudGap) {
    playSound(as_struck);
    since_thud_ = 0;
  }
}

void SpWall::fixedTick() {
  since_thud_ += host::Clock::kFixedStep;
  if (shaking_for_ < 0 || !picture) return;
  shaking_for_ += host::Clock::kFixedStep;
  host::SceneObject& shown = *picture.object();
  host::Vec3 p = shown.localPosition();
  if (shaking_for_ >= kShakeSeconds) {
    shaking_for_ = -1;
    p.x = rest_x_;
  } else {
    const float fade = 1 - shaking_for_ / kShakeSeconds;
    p.x = rest_x_ + kShakeUnits * fade * std::sin(2 * static_cast<float>(M_PI) * kShakesPerSecond * shaking_for_);
  }
  shown.setLocalPosition(p);
}

void showWallWear(float hp_fraction) {
  for (SpWall* wall : liveWalls()) wall->showWear(hp_fraction);
}

void joltWallNear(float x) {
  SpWall* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (SpWall* wall : liveWalls()) {
    const float d = std::fabs(wall->object().worldPosition().x - x);
    if (d < best) best = d, nearest = wall;
  }
  if (nearest) nearest->jolt();
}
