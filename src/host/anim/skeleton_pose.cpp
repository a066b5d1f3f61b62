/*
 * Works out where each bone stands at a given time. poseBones walks the bones in list order, has
 * sampleBoneKeys blend the keys around that time, applies the result to the bone's setup pose and
 * composes it onto the parent's pose.
 */
#include "host/anim/skeleton_pose.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <memory>
#include <utility>

namespace host {

namespace {
float lerp(float from, float to, float f) { return from + (to - from) * f; }
}  // namespace

BoneKey sampleBoneKeys(const std::vector<BoneKey>& keys, float time) {
  if (keys.empty()) return {};
  if (time <= keys.front().t) return keys.front();
  if (time >= keys.back().t) return keys.back();
  // The returns above leave a time strictly between the first and last key, so next has a key
  // before it and from.t <= time < to.t, which keeps the divisor below above zero.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const BoneKey& k) { return t < k.t; });
  const BoneKey& from = *(next - 1);
  const BoneKey& to = *next;
  // Keys at 1 s and 3 s with time 1.5 give f = 0.25, so an x going from 0 to 8 is 2.
  float f = (time - from.t) / (to.t - from.t);
  BoneKey k;
  k.t = time;
  k.x = lerp(from.x, to.x, f);
  k.y = lerp(from.y, to.y, f);
  k.rotation = lerp(from.rotation, to.rotation, f);
  k.scale_x = lerp(from.scale_x, to.scale_x, f);
  k.scale_y = lerp(from.scale_y, to.scale_y, f);
  k.alpha = lerp(from.alpha, to.alpha, f);
  return k;
}

void poseBones(const SkeletonData& data, const SkeletonData::Animation* animation, float time,
               std::vector<BonePose>& poses) {
  poses.resize(data.bones.size());
  for (size_t i = 0; i < data.bones.size(); ++i) {
    const SkeletonData::Bone& bone = data.bones[i];
    BoneKey key;
    if (animation) {
      auto track = animation->bones.find(static_cast<int>(i));
      if (track != animation->bones.end()) key = sampleBoneKeys(track->second, time);
    }
    Affine2 local = Affine2::fromParts(bone.x + key.x, bone.y + key.y, bone.rotation + key.rotation,
                                       bone.scale_x * key.scale_x, bone.scale_y * key.scale_y);
    // Parents come first in the list, so theirs are already composed.
    if (bone.parent >= 0) {
      const BonePose& parent = poses[bone.parent];
      poses[i] = {parent.world * local, parent.alpha * key.alpha};
    } else {
      poses[i] = {local, key.alpha};
    }
  }
}

}  // namespace host
