// Any bytes as a skeleton file: refused with a content fault, or read into a skeleton that
// keeps the promises the player relies on and can be posed at any moment of any animation.
#include <cmath>
#include <exception>
#include <string>
#include <vector>

#include "fuzz/targets/fuzz_check.h"
#include "fuzz/targets/fuzz_targets.h"
#include "fuzz/targets/fuzz_world.h"
#include "host/anim/skeleton_data.h"
#include "host/anim/skeleton_pose.h"
#include "host/content_error.h"

namespace {

void checkShape(const host::SkeletonData& data) {
  for (size_t i = 0; i < data.bones.size(); ++i)
    fuzzRequire(data.bones[i].parent < static_cast<int>(i), "a bone's parent is listed before it");
  for (const auto& slot : data.slots)
    fuzzRequire(slot.bone_index >= 0 && slot.bone_index < static_cast<int>(data.bones.size()), "a slot sits on a bone");
  for (const auto& [name, animation] : data.animations) {
    fuzzRequire(animation.duration > 0, "animation \"" + name + "\" lasts a while");
    for (const auto& [bone, keys] : animation.bones) {
      fuzzRequire(bone >= 0 && bone < static_cast<int>(data.bones.size()), "keys belong to a bone");
      for (size_t k = 1; k < keys.size(); ++k) fuzzRequire(keys[k - 1].t <= keys[k].t, "keys run in time order");
    }
  }
}

// Poses every animation at its start, middle, end and beyond; the numbers may be anything the
// file said, but posing must not fail.
void poseEverywhere(const host::SkeletonData& data) {
  std::vector<host::BonePose> pose;
  host::poseBones(data, nullptr, 0, pose);
  for (const auto& [name, animation] : data.animations)
    for (float share : {0.0f, 0.5f, 1.0f, 2.5f}) {
      host::poseBones(data, &animation, share * animation.duration, pose);
      fuzzRequire(pose.size() == data.bones.size(), "a pose has every bone");
    }
}

}  // namespace

int fuzzSkeleton(const uint8_t* data, size_t size) {
  const std::string file =
      FuzzWorld::get().writeAsset("anim/fuzz.json", std::string(reinterpret_cast<const char*>(data), size));
  try {
    auto skeleton = host::SkeletonData::read(file);
    checkShape(*skeleton);
    poseEverywhere(*skeleton);
  } catch (const host::ContentError& e) {
    fuzzRequire(e.what()[0] != '\0', "a content fault says what is wrong");
  } catch (const std::exception& e) {
    fuzzRequire(false, std::string("a skeleton failed with something other than a content fault: ") + e.what());
  }
  return 0;
}
