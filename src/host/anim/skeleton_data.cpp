/*
 * Reads skeleton JSON into bones, slots and animations, and reports content mistakes as a
 * ContentError that names the place. SkeletonData::load() finds the file for a resource path and
 * caches the result, while read() parses anew each time. Bones are read first, because slots and
 * animation tracks name their bones and are resolved to indices in that list. NodeReader wraps
 * each JSON object on the way and does the key and type checks.
 */
#include "host/anim/skeleton_data.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>

#include <nlohmann/json.hpp>

#include "host/content_error.h"
#include "host/engine.h"
#include "host/templates.h"

namespace host {

using nlohmann::json;

namespace {

// One JSON object of a skeleton file, read with defaults; `where` names the file and place.
class NodeReader {
 public:
  NodeReader(const json& node, std::string where) : node_(node), where_(std::move(where)) {
    // Checked once here, so the getters can look up keys without testing the node's type again.
    if (!node_.is_object()) fail("must be a JSON object");
  }

  const std::string& where() const { return where_; }

  [[noreturn]] void fail(const std::string& message) const { throw ContentError(where_ + ": " + message); }

  // Content keys are spelled exactly; a key this object does not know is a typo to report.
  void allowOnly(std::initializer_list<const char*> known) const {
    for (auto it = node_.begin(); it != node_.end(); ++it)
      if (std::none_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; }))
        fail("unknown key \"" + it.key() + "\"");
  }

  // The fallback is for an absent key only; a value of another type, null included, is an error.
  float number(const char* key, float fallback) const {
    const json* v = find(key);
    if (!v) return fallback;
    if (!v->is_number()) fail("\"" + std::string(key) + "\" must be a number");
    return v->get<float>();
  }
  float requiredNumber(const char* key) const {
    // Tested first because number() would accept the missing key and return 0.
    if (!find(key)) fail("needs \"" + std::string(key) + "\"");
    return number(key, 0);
  }
  bool flag(const char* key, bool fallback) const {
    const json* v = find(key);
    if (!v) return fallback;
    if (!v->is_boolean()) fail("\"" + std::string(key) + "\" must be true or false");
    return v->get<bool>();
  }
  // Empty when the key is absent.
  std::string text(const char* key) const {
    const json* v = find(key);
    if (!v) return {};
    if (!v->is_string()) fail("\"" + std::string(key) + "\" must be a text");
    return v->get<std::string>();
  }
  std::string requiredText(const char* key) const {
    std::string t = text(key);
    // text() returns an empty string for a missing key and for an empty value alike, so both are
    // refused.
    if (t.empty()) fail("needs a \"" + std::string(key) + "\" text");
    return t;
  }
  // The array or object under key, or an empty one when absent.
  const json& array(const char* key) const {
    // Static, so the returned reference stays valid after the call.
    static const json kEmpty = json::array();
    return container(key, &json::is_array, "an array", kEmpty);
  }
  const json& object(const char* key) const {
    static const json kEmpty = json::object();
    return container(key, &json::is_object, "an object", kEmpty);
  }

 private:
  const json* find(const char* key) const {
    auto it = node_.find(key);
    return it == node_.end() ? nullptr : &*it;
  }
  // is_kind points to one of the json type tests, which lets array() and object() share this
  // lookup and its error.
  const json& container(const char* key, bool (json::*is_kind)() const noexcept, const char* kind,
                        const json& empty) const {
    const json* v = find(key);
    if (!v) return empty;
    if (!(v->*is_kind)()) fail("\"" + std::string(key) + "\" must be " + kind);
    return *v;
  }

  // A reference, not a copy: the parsed document must outlive the reader.
  const json& node_;
  std::string where_;
};

// Returns the first match, or -1 when no bone has that name.
int boneIndex(const std::vector<SkeletonData::Bone>& bones, const std::string& name) {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

// With at "hero.json", list "bones" and i 2 this gives "hero.json: bones[2]".
std::string indexed(const std::string& at, const char* list, size_t i) {
  return at + ": " + list + "[" + std::to_string(i) + "]";
}

std::vector<SkeletonData::Bone> readBones(const NodeReader& root) {
  std::vector<SkeletonData::Bone> bones;
  const json& list = root.array("bones");
  for (size_t i = 0; i < list.size(); ++i) {
    NodeReader r(list[i], indexed(root.where(), "bones", i));
    r.allowOnly({"name", "parent", "x", "y", "rotation", "scale_x", "scale_y"});
    SkeletonData::Bone b;
    b.name = r.requiredText("name");
    // Slots, parents and tracks refer to bones by name, and boneIndex() stops at the first match,
    // so a second bone of the same name could never be reached.
    if (boneIndex(bones, b.name) >= 0) r.fail("a second bone named \"" + b.name + "\"");
    std::string parent = r.text("parent");
    if (!parent.empty()) {
      // Parents are listed first, so a parent chain can never loop.
      b.parent = boneIndex(bones, parent);
      // The new bone is not in the list yet, so one that names itself as parent is refused too.
      if (b.parent < 0) r.fail("parent \"" + parent + "\" is not a bone listed before \"" + b.name + "\"");
    }
    b.x = r.number("x", 0);
    b.y = r.number("y", 0);
    b.rotation = r.number("rotation", 0);
    b.scale_x = r.number("scale_x", 1);
    b.scale_y = r.number("scale_y", 1);
    bones.push_back(std::move(b));
  }
  return bones;
}

std::vector<SkeletonData::Slot> readSlots(const NodeReader& root, const std::vector<SkeletonData::Bone>& bones) {
  std::vector<SkeletonData::Slot> slots;
  const json& list = root.array("slots");
  for (size_t i = 0; i < list.size(); ++i) {
    NodeReader r(list[i], indexed(root.where(), "slots", i));
    r.allowOnly({"bone", "sprite", "x", "y", "rotation", "width", "height"});
    SkeletonData::Slot s;
    s.bone = r.requiredText("bone");
    s.bone_index = boneIndex(bones, s.bone);
    if (s.bone_index < 0) r.fail("no bone named \"" + s.bone + "\"");
    s.sprite = r.requiredText("sprite");
    // Checked while reading, so the error can name the slot's place in the file.
    if (!spriteResourceExists(s.sprite)) r.fail("missing resource sprite \"" + s.sprite + "\"");
    s.x = r.number("x", 0);
    s.y = r.number("y", 0);
    s.rotation = r.number("rotation", 0);
    s.width = r.number("width", 1);
    s.height = r.number("height", 1);
    slots.push_back(std::move(s));
  }
  return slots;
}

std::vector<BoneKey> readKeys(const json& list, const std::string& at) {
  // NodeReader accepts only objects, so the list itself is checked here.
  if (!list.is_array()) throw ContentError(at + ": must be an array of keys");
  std::vector<BoneKey> keys;
  for (size_t i = 0; i < list.size(); ++i) {
    NodeReader r(list[i], at + "[" + std::to_string(i) + "]");
    r.allowOnly({"t", "x", "y", "rotation", "scale_x", "scale_y", "alpha"});
    BoneKey k;
    k.t = r.requiredNumber("t");
    // An omitted field takes its neutral value, 0 or, for scale and alpha, 1; it does not carry
    // over from the key before.
    k.x = r.number("x", 0);
    k.y = r.number("y", 0);
    k.rotation = r.number("rotation", 0);
    k.scale_x = r.number("scale_x", 1);
    k.scale_y = r.number("scale_y", 1);
    k.alpha = r.number("alpha", 1);
    keys.push_back(k);
  }
  // Keys may be listed in any order and ascend by time from here on. The sort is stable, so keys
  // with equal times keep their file order: times 1, 0, 1 become 0 and then the two 1s as listed.
  std::stable_sort(keys.begin(), keys.end(), [](const BoneKey& a, const BoneKey& b) { return a.t < b.t; });
  return keys;
}

std::map<std::string, SkeletonData::Animation> readAnimations(const NodeReader& root,
                                                              const std::vector<SkeletonData::Bone>& bones) {
  std::map<std::string, SkeletonData::Animation> animations;
  const json& all = root.object("animations");
  for (auto it = all.begin(); it != all.end(); ++it) {
    NodeReader r(*it, root.where() + ": animations \"" + it.key() + "\"");
    r.allowOnly({"duration", "loop", "bones"});
    SkeletonData::Animation a;
    a.duration = r.requiredNumber("duration");
    // A looping animation wraps its time by the duration, which must leave room to move.
    if (!(a.duration > 0)) r.fail("\"duration\" must be above 0 seconds");
    a.loop = r.flag("loop", false);
    const json& tracks = r.object("bones");
    for (auto t = tracks.begin(); t != tracks.end(); ++t) {
      int bone = boneIndex(bones, t.key());
      if (bone < 0) r.fail("keys for \"" + t.key() + "\", which is no bone");
      // Stored under the bone's index, so a track fits only the bone list of this same file. An
      // empty array is accepted and leaves a track without keys.
      a.bones[bone] = readKeys(*t, r.where() + ": bones \"" + t.key() + "\"");
    }
    animations.emplace(it.key(), std::move(a));
  }
  return animations;
}

std::shared_ptr<SkeletonData> parseSkeleton(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw ContentError(file + ": cannot be read");
  json doc;
  try {
    doc = json::parse(in);
  } catch (const json::exception& e) {
    // Rethrown so that malformed JSON reaches the caller as the same error type as every other
    // content mistake here.
    throw ContentError(file + ": malformed JSON: " + e.what());
  }
  NodeReader root(doc, file);
  root.allowOnly({"bones", "slots", "animations"});
  auto data = std::make_shared<SkeletonData>();
  data->bones = readBones(root);
  data->slots = readSlots(root, data->bones);
  data->animations = readAnimations(root, data->bones);
  return data;
}

std::string assetsRoot() {
  Engine* e = Engine::current();
  // Without a current engine, the folder built in as NIGHTWALL_ASSETS is used.
  return e ? e->assetsDir() : std::string(NIGHTWALL_ASSETS);
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& resource_path) {
  // The key includes the assets folder, so the same resource under another folder is a separate
  // entry. Entries are never removed, so later changes to a file are not seen through load(). A
  // failed load throws before anything is stored, and the next call tries again.
  static std::map<std::string, std::shared_ptr<const SkeletonData>> cache;  // by file
  std::string relative = resource_path + ".json";
  std::string file = assetsRoot() + "/" + relative;
  if (auto it = cache.find(file); it != cache.end()) return it->second;
  // The existence check also refuses paths that would leave the assets folder.
  if (!assetFileExists(relative)) throw ContentError("skeleton \"" + resource_path + "\": no file " + file);
  std::shared_ptr<const SkeletonData> data = read(file);
  cache.emplace(file, data);
  return data;
}

// Goes around both the cache and the existence check, and takes a file path, not a resource path.
std::shared_ptr<const SkeletonData> SkeletonData::read(const std::string& file) { return parseSkeleton(file); }

}  // namespace host
