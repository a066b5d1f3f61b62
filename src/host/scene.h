// A loaded scene: an invisible root whose children are the scene's top-level objects.
// Marked objects are swept at the end of the tick; delayed destructions count game time.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "host/component_list.h"
#include "host/object_handle.h"
#include "host/scene_object.h"

namespace host {

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  const std::string& name() const { return name_; }
  SceneObject& root() { return *root_; }
  const SceneObject& root() const { return *root_; }
  // A '/'-separated path of names from the scene root ("ui_day/txt").
  SceneObject* find(const std::string& path) const { return root_->find(path); }

  // Destruction bookkeeping (called by SceneObject): obj and everything below it are marked.
  void scheduleDelayedDestroy(SceneObject* obj);
  void noteDestroyed(SceneObject& obj);
  bool hasDestroyed() const { return !destroyed_.empty(); }
  // Every object marked destroyed and not freed yet, depth first from each marked top.
  void collectDestroyed(std::vector<SceneObject*>& out) const;
  // Counts scheduled destructions down by dt game seconds.
  void tickDelayedDestroys(float dt);
  // Frees every object marked destroyed, with its subtree, in tree order.
  void sweepDestroyed();

  // Calls fn for every object of the scene, depth first in child order (root excluded).
  template <class Fn>
  void forEachObject(Fn&& fn) const {
    for (auto& c : root_->children()) visit(*c, fn);
  }

  // The begun components with a fixed tick, with a frame tick, and the skeleton players, in
  // tree order. settleLists() takes in what has begun and drops what is gone; it runs before
  // each pass, never during one.
  const ComponentList& fixedTicks() const { return fixed_ticks_; }
  const ComponentList& frameTicks() const { return frame_ticks_; }
  const ComponentList& skeletons() const { return skeletons_; }
  void componentBegun(SceneObject& object, Component& component);
  void settleLists();

  // Tree order bookkeeping (called by SceneObject): an object just added as the last child of
  // its parent gets keys for itself and everything below it; an object shown counts.
  void placeInTreeOrder(SceneObject& added);
  void noteShown() { ++shown_; }
  // How many times an object has been shown (made active in the hierarchy) so far.
  uint64_t shownCount() const { return shown_; }

 private:
  template <class Fn>
  static void visit(SceneObject& o, Fn& fn) {
    fn(o);
    for (size_t i = 0; i < o.children().size(); ++i) visit(*o.children()[i], fn);
  }
  void forget(SceneObject& dead);
  void relabel();
  template <class Fn>
  void forEachList(Fn&& fn) {
    for (ComponentList* list : {&fixed_ticks_, &frame_ticks_, &skeletons_}) fn(*list);
  }

  std::string name_;
  std::unique_ptr<SceneObject> root_;
  std::vector<ObjRef> delayed_;
  std::vector<ObjRef> destroyed_;  // the tops of the destroyed subtrees
  std::vector<ObjRef> sweeping_;
  std::vector<SceneObject*> parents_;  // of the destroyed tops being swept
  std::vector<std::unique_ptr<SceneObject>> freeing_;
  ComponentList fixed_ticks_, frame_ticks_, skeletons_;
  uint64_t shown_ = 0;
};

}  // namespace host
