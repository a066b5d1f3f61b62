// A loaded scene: an invisible root whose children are the scene's top-level objects.
// Marked objects are swept at the end of the tick; delayed destructions count game time.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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

  // Destruction bookkeeping (called by SceneObject).
  void scheduleDelayedDestroy(SceneObject* obj);
  void noteDestroyed() { has_destroyed_ = true; }
  bool hasDestroyed() const { return has_destroyed_; }
  // Counts scheduled destructions down by dt game seconds.
  void tickDelayedDestroys(float dt);
  // Frees every object marked destroyed, with its subtree.
  void sweepDestroyed();

  // Calls fn for every object of the scene, depth first in child order (root excluded).
  template <class Fn>
  void forEachObject(Fn&& fn) const {
    for (auto& c : root_->children()) visit(*c, fn);
  }

 private:
  template <class Fn>
  static void visit(SceneObject& o, Fn& fn) {
    fn(o);
    for (size_t i = 0; i < o.children().size(); ++i) visit(*o.children()[i], fn);
  }
  static void sweep(SceneObject& o);

  std::string name_;
  std::unique_ptr<SceneObject> root_;
  std::vector<ObjRef> delayed_;
  bool has_destroyed_ = false;
};

}  // namespace host
