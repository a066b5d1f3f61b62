// Sampling a skeleton at a moment of an animation: bone keys interpolated linearly (held at the
// ends) and bone transforms composed down the parent chain, in the skeleton's own space.
#pragma once
#include <vector>

#include "host/anim/affine2.h"
#include "host/anim/skeleton_data.h"

namespace host {

struct BonePose {
  Affine2 world;    // the bone's space inside the skeleton
  float alpha = 1;  // the bone's opacity, parents' included
};

// The offsets and factors of a bone's keys at `time`; no keys means no change.
BoneKey sampleBoneKeys(const std::vector<BoneKey>& keys, float time);

// Every bone's pose at `time` of `animation` (null: the setup pose), in bone order, into `poses`
// (whose room is kept from call to call).
void poseBones(const SkeletonData& data, const SkeletonData::Animation* animation, float time,
               std::vector<BonePose>& poses);

}  // namespace host
