/*
 * Keeps one play of an animation moving through time and turns its current moment into a list of
 * sprites to draw. play picks the animation and resets the clock, advance moves time_ and counts
 * passes down, and completePlay freezes the end and tells the listeners. poseInto reads the same
 * playing_ and time_ to place bones and sprites, and drawnPose adds scale and flip. onAttached has
 * to load data_ first, because playing_ points into it and play does nothing without it.
 */
#include "host/anim/skeleton_player.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <type_traits>

#include "host/anim/affine2.h"
#include "host/anim/skeleton_pose.h"
#include "host/content_error.h"
#include "host/scene_object.h"
#include "host/templates.h"

namespace host {

namespace {
// Frame times summed in floating point fall a hair short of a round duration; a pass that
// close to its end ends now, so a 1 s play takes 60 frames of 1/60 s, never 61.
constexpr float kPassEndSlack = 1e-5f;
}  // namespace

void SkeletonPlayer::play(const std::string& name, int times) {
  if (!data_) return;
  auto it = data_->animations.find(name);
  if (it == data_->animations.end()) return;
  playing_ = &it->second;
  current_ = name;
  time_ = 0;
  finished_ = false;
  ++play_serial_;
  if (times >= 1)
    passes_left_ = times;
  else
    passes_left_ = playing_->loop ? -1 : 1;
}

SkeletonPlayer::Listeners::iterator SkeletonPlayer::findListener(const void* owner) {
  return std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l.first == owner; });
}

void SkeletonPlayer::addCompleteListener(const void* owner, CompleteListener fn) {
  auto it = findListener(owner);
  if (it != listeners_.end())
    it->second = std::move(fn);
  else
    listeners_.push_back({owner, std::move(fn)});
}

void SkeletonPlayer::removeCompleteListener(const void* owner) {
  listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [&](const auto& l) { return l.first == owner; }),
                   listeners_.end());
}

void SkeletonPlayer::advance(float dt) {
  // Written as !(dt > 0) so that a NaN is turned away too, which dt <= 0 would let through.
  if (!playing_ || finished_ || !(dt > 0)) return;
  const float duration = playing_->duration;
  time_ += dt;
  if (time_ + kPassEndSlack < duration) return;
  // One long frame can end several passes: with a duration of 1 and time_ at 2.5, two passes have
  // ended and fmod leaves 0.5 of the third.
  float passes_ended = std::floor((time_ + kPassEndSlack) / duration);
  time_ = std::fmod(time_, duration);
  // With a duration of 1 and time_ at 0.999995, fmod changes nothing although the pass was
  // counted; without this reset the next frame would count it again.
  if (time_ + kPassEndSlack >= duration) time_ = 0;  // the pass that ended a hair early
  if (passes_left_ < 0) return;  // loops for ever
  // With 3 passes left and 2 ended, 1 stays and the play goes on; with 2 left and 2 ended it
  // completes. The cast to int happens only once the value is known to be below passes_left_.
  if (passes_ended < static_cast<float>(passes_left_)) {
    passes_left_ -= static_cast<int>(passes_ended);
    return;
  }
  completePlay();
}

void SkeletonPlayer::completePlay() {
  // Undoes the wrap made in advance, which would leave the pose near the start of the animation.
  time_ = playing_->duration;
  passes_left_ = 0;
  finished_ = true;
  // Listeners may play, add, remove or replace listeners: walk a snapshot of the owners,
  // call each through a copy of its function, and stop once a new play has begun.
  const std::string name = current_;
  const unsigned serial = play_serial_;
  std::vector<const void*>& owners = completing_;
  owners.clear();
  for (const auto& l : listeners_) owners.push_back(l.first);
  for (const void* owner : owners) {
    if (play_serial_ != serial) return;
    auto it = findListener(owner);
    // An earlier listener in this walk has removed this one.
    if (it == listeners_.end()) continue;
    // The copy keeps the function alive while it runs, even if it removes or replaces its own
    // entry in listeners_.
    CompleteListener fn = it->second;
    fn("complete", name);
  }
}

void SkeletonPlayer::poseInto(std::vector<Part>& parts) const {
  if (!data_) {
    parts.clear();
    return;
  }
  poseBones(*data_, playing_, time_, bones_);
  parts.resize(data_->slots.size());
  for (size_t i = 0; i < parts.size(); ++i) {
    const SkeletonData::Slot& slot = data_->slots[i];
    const BonePose& bone = bones_[slot.bone_index];
    // The slot's offset is in the bone's space, so the bone's transform stands on the left and the
    // sprite turns and scales with it.
    Affine2 at = bone.world * Affine2::fromParts(slot.x, slot.y, slot.rotation, 1, 1);
    Part& p = parts[i];
    p.sprite = slot.sprite;
    p.x = at.tx;
    p.y = at.ty;
    p.rotation = at.rotation();
    p.scale_x = at.scaleX();
    p.scale_y = at.scaleY();
    p.width = slot.width;
    p.height = slot.height;
    p.alpha = bone.alpha;
  }
}

std::vector<SkeletonPlayer::Part> SkeletonPlayer::pose() const {
  std::vector<Part> parts;
  poseInto(parts);
  return parts;
}

std::vector<SkeletonPlayer::Part> SkeletonPlayer::drawnPose() const {
  std::vector<Part> parts;
  drawnPose(parts);
  return parts;
}

void SkeletonPlayer::drawnPose(std::vector<Part>& parts) const {
  poseInto(parts);
  for (Part& p : parts) {
    p.x *= scale;
    p.y *= scale;
    p.scale_x *= scale;
    p.scale_y *= scale;
    // Mirroring reverses the sense of a rotation as well: with scale 2, a part at x 3 turned by 30
    // ends at x -6 turned by -30.
    if (flip_x_) {
      p.x = -p.x;
      p.rotation = -p.rotation;
      p.scale_x = -p.scale_x;
    }
  }
}

void SkeletonPlayer::describe(FieldVisitor& v) {
  v.field("skeleton", skeleton);
  v.field("animation", animation);
  v.field("scale", scale);
}

void SkeletonPlayer::onAttached() {
  if (skeleton.empty()) return;
  data_ = SkeletonData::load(skeleton);
  if (animation.empty()) return;
  // play ignores an unknown name silently, so a wrong name in the content has to be caught here.
  if (!data_->animations.count(animation))
    throw ContentError(object().path() + ": SkeletonPlayer: skeleton \"" + skeleton + "\" has no animation \"" +
                       animation + "\"");
  play(animation, -1);
}

std::string SkeletonPlayer::missingResource() const {
  if (assetFileExists(skeleton + ".json")) return {};
  return "skeleton \"" + skeleton + "\"";
}

}  // namespace host
