#include "host/tween/tweens.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include <tweeny.h>

#include "host/scene_object.h"

namespace host {

namespace {

// tweeny measures a tween in whole steps of at most 16 bits. Every tween here is one linear
// segment of this many steps, sought by the fraction of its game-time duration that has run,
// so long tweens never overflow the step count and short ones stay smooth.
constexpr uint16_t kCurveSteps = 60000;
// Frame times summed in floating point fall a hair short of a round duration; a tween that
// close to its end lands now rather than one frame later.
constexpr double kLandingSlack = 1e-6;

SceneObject* liveObject(const ObjRef& ref) {
  SceneObject* o = ref.get();
  return o && !o->destroyed() ? o : nullptr;
}

// The part every tween shares: its object, and how much of its game-time duration has run.
struct Track {
  ObjRef target;
  double elapsed = 0;
  double duration = 0;
};

struct MoveY : Track {
  float end_y = 0;
  tweeny::tween<float> curve;
  void show(SceneObject& o, float progress) { place(o, curve.seek(progress)); }
  void finish(SceneObject& o) const { place(o, end_y); }
  // Only y moves; world x and z stay whatever they are now (the object may walk meanwhile).
  static void place(SceneObject& o, float y) {
    Vec3 p = o.worldPosition();
    p.y = y;
    o.setWorldPosition(p);
  }
};

struct ScaleTo : Track {
  Vec3 end_scale;
  tweeny::tween<float, float, float> curve;
  void show(SceneObject& o, float progress) {
    auto s = curve.seek(progress);
    o.setLocalScale({s[0], s[1], s[2]});
  }
  void finish(SceneObject& o) const { o.setLocalScale(end_scale); }
};

// Moves one track on by dt; false once it has landed on its end value or its object is gone.
template <class T>
bool stepTrack(T& t, float dt) {
  SceneObject* o = liveObject(t.target);
  if (!o) return false;
  t.elapsed += dt;
  if (t.elapsed >= t.duration - kLandingSlack) {
    t.finish(*o);
    return false;
  }
  t.show(*o, static_cast<float>(t.elapsed / t.duration));
  return true;
}

// Steps every track of a list and keeps the running ones, in order, in one pass.
template <class T>
void advanceTracks(std::vector<T>& tracks, float dt) {
  size_t kept = 0;
  for (size_t i = 0; i < tracks.size(); ++i) {
    if (!stepTrack(tracks[i], dt)) continue;
    if (kept != i) tracks[kept] = std::move(tracks[i]);
    ++kept;
  }
  tracks.resize(kept);
}

template <class T>
void dropTracksOf(std::vector<T>& tracks, const ObjRef& target) {
  tracks.erase(std::remove_if(tracks.begin(), tracks.end(), [&](const T& t) { return t.target == target; }),
               tracks.end());
}

// A zero, negative or NaN duration means "at once".
double durationOf(float seconds) { return seconds > 0 ? seconds : 0; }

}  // namespace

struct Tweens::Impl {
  std::vector<MoveY> moves;
  std::vector<ScaleTo> scales;
};

Tweens::Tweens() : impl_(std::make_unique<Impl>()) {}
Tweens::~Tweens() = default;

void Tweens::moveWorldY(SceneObject& obj, float y, float seconds) {
  ObjRef target(&obj);
  dropTracksOf(impl_->moves, target);
  MoveY m;
  m.target = target;
  m.duration = durationOf(seconds);
  m.end_y = y;
  m.curve = tweeny::from(obj.worldPosition().y).to(y).during(kCurveSteps).via(tweeny::easing::linear);
  if (m.duration == 0) {
    m.finish(obj);
    return;
  }
  impl_->moves.push_back(std::move(m));
}

void Tweens::scaleTo(SceneObject& obj, Vec3 scale, float seconds) {
  ObjRef target(&obj);
  dropTracksOf(impl_->scales, target);
  ScaleTo s;
  s.target = target;
  s.duration = durationOf(seconds);
  s.end_scale = scale;
  Vec3 from = obj.localScale();
  s.curve = tweeny::from(from.x, from.y, from.z)
                .to(scale.x, scale.y, scale.z)
                .during(kCurveSteps)
                .via(tweeny::easing::linear, tweeny::easing::linear, tweeny::easing::linear);
  if (s.duration == 0) {
    s.finish(obj);
    return;
  }
  impl_->scales.push_back(std::move(s));
}

void Tweens::pause(SceneObject& obj) {
  // Paused tweens never resume, so stopping one is dropping it: the object stays where it is.
  ObjRef target(&obj);
  dropTracksOf(impl_->moves, target);
  dropTracksOf(impl_->scales, target);
}

void Tweens::advance(float dt) {
  if (!(dt > 0)) return;
  advanceTracks(impl_->moves, dt);
  advanceTracks(impl_->scales, dt);
}

void Tweens::clear() {
  impl_->moves.clear();
  impl_->scales.clear();
}

int Tweens::running() const { return static_cast<int>(impl_->moves.size() + impl_->scales.size()); }

}  // namespace host
