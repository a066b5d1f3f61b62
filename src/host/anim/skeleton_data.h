// A skeleton loaded from JSON: bones with parents, sprites attached to bones, and named
// animations with duration, keyframes and a loop flag. Loaded once per path and shared.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace host {

// One keyframe of a bone: offsets added to its setup pose (x, y, rotation in degrees) and
// factors of it (scale_x, scale_y, alpha). A value the file leaves out means no change.
struct BoneKey {
  float t = 0;
  float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1, alpha = 1;
};

struct SkeletonData {
  struct Bone {
    std::string name;
    int parent = -1;  // index of a bone listed earlier, or -1 for a root
    float x = 0, y = 0, rotation = 0, scale_x = 1, scale_y = 1;
  };
  struct Slot {
    std::string bone;
    int bone_index = -1;
    std::string sprite;
    float x = 0, y = 0, rotation = 0, width = 1, height = 1;
  };
  struct Animation {
    float duration = 1;  // seconds, always above 0
    bool loop = false;
    std::map<int, std::vector<BoneKey>> bones;  // bone index -> keys sorted by time (offsets)
  };
  std::vector<Bone> bones;
  std::vector<Slot> slots;  // draw order, back to front
  std::map<std::string, Animation> animations;

  // Loads and caches "anim/enemy0" -> <assets>/anim/enemy0.json (the running engine's assets,
  // else the source tree's). Throws ContentError naming the file and the place of a fault:
  // a missing or malformed file, an unknown bone parent, a slot on an unknown bone, a missing
  // sprite, keys of an unknown bone. Failed loads are not cached.
  static std::shared_ptr<const SkeletonData> load(const std::string& resource_path);
  // Reads and checks the skeleton file at a full path, as load does but without the cache.
  static std::shared_ptr<const SkeletonData> read(const std::string& file);
};

}  // namespace host
