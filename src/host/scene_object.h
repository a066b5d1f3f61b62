// A scene object: name, tag, active flag, transform, children and components.
// Objects own their children; a destroyed object is swept at the end of the tick.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "host/component.h"
#include "host/math.h"
#include "host/object_handle.h"

namespace host {

class Scene;

// An object's world transform: position, rotation (degrees, counter-clockwise) and scale.
struct Placement {
  Vec3 pos;
  float rotation = 0;
  Vec3 scale{1, 1, 1};
};

class SceneObject {
 public:
  explicit SceneObject(std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }

  // The object's own active flag; activeInHierarchy() is true when it and all parents are active.
  bool active() const { return active_; }
  void setActive(bool a);
  bool activeInHierarchy() const { return active_in_hierarchy_; }

  // Hierarchy. childByName finds a direct child; find() walks a '/'-separated path below this.
  SceneObject* parent() const { return parent_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  SceneObject* child(int index) const;
  SceneObject* childByName(const std::string& name) const;
  SceneObject* find(const std::string& path) const;
  // A part the game looks up by name ("txt" under a banner): the content must provide it, so
  // a missing one is a content fault (ContentError naming the content file and the object).
  SceneObject& part(const std::string& path) const;
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  // Moves this object under new_parent (last child). keep_world keeps its world placement;
  // otherwise its local position, scale and rotation stay as they are.
  void setParent(SceneObject* new_parent, bool keep_world);
  void addChild(std::unique_ptr<SceneObject> child);

  // Transform. Local values are relative to the parent; world values compose the parent chain
  // (kept from one change to the next, so reading them costs nothing while nothing moves).
  Vec3 localPosition() const { return local_pos_; }
  void setLocalPosition(Vec3 p);
  Vec3 localScale() const { return local_scale_; }
  void setLocalScale(Vec3 s);
  float localRotation() const { return local_rot_; }  // degrees about z
  void setLocalRotation(float degrees);
  Vec3 worldPosition() const { return worldPlacement().pos; }
  void setWorldPosition(Vec3 p);
  float worldRotation() const { return worldPlacement().rotation; }
  void setWorldRotation(float degrees);
  Vec3 worldScale() const { return worldPlacement().scale; }
  // Position, rotation and scale in the world.
  const Placement& worldPlacement() const;
  // Changes whenever the world placement may have changed (a move of this object or of a
  // parent); equal stamps mean the same placement.
  uint64_t placementStamp() const;

  // Screen-space roots lay out their subtree in logical screen pixels around the screen centre.
  bool screenSpace() const { return screen_space_; }
  void setScreenSpace(bool s);
  bool inScreenSpace() const;

  // Components, found by type (the first that is a T). add() takes ownership; the registry
  // makes them by type name.
  template <class T>
  T* getComponent() const {
    for (auto& c : components_)
      if (isA<T>(*c)) return castTo<T>(c.get());
    return nullptr;
  }
  // Searches this object and then its parents.
  template <class T>
  T* getComponentInParents() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  // A component the content must have put on this object; a missing one is a content fault.
  template <class T>
  T& require() const {
    if (T* t = getComponent<T>()) return *t;
    missingComponent(typeid(T));
  }
  Component* add(std::unique_ptr<Component> c, const std::string& type_name);
  template <class T>
  T* addComponent(const std::string& type_name) {
    auto c = std::make_unique<T>();
    c->callbacks = callbacksOf<T>();
    return static_cast<T*>(add(std::move(c), type_name));
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Destruction: at the end of the current tick, or after delay_seconds of game time.
  // Children go with their parent. A destroyed object gets no further ticks or callbacks.
  void destroy(float delay_seconds = 0);
  bool destroyed() const { return destroyed_; }

  // The template an instance was made from ("Pre/enemy0"); empty for scene content.
  const std::string& templatePath() const { return template_path_; }
  void setTemplatePath(std::string p) { template_path_ = std::move(p); }

  // Path of names from the scene root, joined by '/'.
  std::string path() const;

  Scene* scene() const;
  void setSceneTree(Scene* s);  // this object and its subtree

  // Host bookkeeping.
  void markDestroyedTree();
  void tickDestroyDelay(float dt);  // counts down a scheduled delay; marks when it runs out
  std::unique_ptr<SceneObject> detachChild(SceneObject* child);
  // Moves every child marked destroyed (with its subtree) out to `into`, in child order.
  void takeDestroyedChildren(std::vector<std::unique_ptr<SceneObject>>& into);
  uint32_t handleSlot() const { return slot_; }
  uint32_t handleGeneration() const;
  // Where the object stands in its scene's tree order (depth first, children in order):
  // a larger key comes later. Kept by the scene; 0 outside a scene.
  uint64_t treeOrder() const { return tree_order_; }
  void setTreeOrder(uint64_t key) { tree_order_ = key; }
  // Changes whenever the object or a parent moves to another parent.
  uint32_t parentageStamp() const { return parentage_stamp_; }
  // The callbacks that the object's begun components have: an area event for an object that
  // has none of its kind is not delivered.
  const Callbacks& listening() const { return listening_; }
  void noteBegun(const Component& c) { listening_ |= c.callbacks; }

 private:
  // Whether a component is a T: its class, else a base of it asked once per class.
  template <class T>
  static bool isA(const Component& c);
  template <class T>
  static T* castTo(Component* c) {
    if constexpr (std::is_base_of_v<Component, T>)
      return static_cast<T*>(c);
    else
      return dynamic_cast<T*>(c);
  }
  [[noreturn]] void missingComponent(const std::type_info& type) const;
  Placement parentPlacement() const;
  // The world placement under a parent placed at p.
  void compose(const Placement& p, Placement& w) const;
  template <class T>
  void changeLocal(T& local, const T& value);
  void placementChanged();
  void parentChanged();
  void stampParentage(uint32_t stamp);
  void refreshActiveInHierarchy();
  void markBelow();

  // What the host reads of every object each step comes first, so that it shares a cache line.
  mutable uint64_t world_stamp_ = 0;  // world_ is valid while this is not 0 ...
  mutable uint32_t world_frame_ = 0;  // ... and the screen frame is the one it was made in
  bool active_in_hierarchy_ = true;
  bool destroyed_ = false;
  bool active_ = true;
  bool screen_space_ = false;
  Callbacks listening_ = Callbacks::none();
  SceneObject* parent_ = nullptr;
  mutable Placement world_;
  Vec3 local_pos_;
  float local_rot_ = 0;
  Vec3 local_scale_{1, 1, 1};
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  std::string name_;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  uint64_t tree_order_ = 0;
  uint32_t parentage_stamp_ = 0;
  bool destroy_scheduled_ = false;
  float destroy_delay_ = 0;
  std::string template_path_;
  uint32_t slot_ = 0;
};

namespace detail {
// Classes already asked whether they are a T, with the answer. The game runs on one thread.
template <class T>
std::vector<std::pair<const std::type_info*, bool>>& knownKinds() {
  static std::vector<std::pair<const std::type_info*, bool>> kinds;
  return kinds;
}
}  // namespace detail

template <class T>
bool SceneObject::isA(const Component& c) {
  if constexpr (std::is_base_of_v<T, Component>) return true;  // every component is one
  const std::type_info* type = &typeid(c);
  if (type == &typeid(T)) return true;
  auto& kinds = detail::knownKinds<T>();
  for (const auto& [known, yes] : kinds)
    if (known == type) return yes;
  bool yes = dynamic_cast<const T*>(&c) != nullptr;
  kinds.push_back({type, yes});
  return yes;
}

// Where screen-space roots sit in the world: the camera centre, 100 pixels per unit.
void setScreenFrame(Vec3 camera_centre, float units_per_pixel);
Vec3 screenFrameCentre();
float screenFrameUnitsPerPixel();

}  // namespace host
