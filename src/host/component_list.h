// Components of a scene kept in the scene's tree order (depth first, children in order, an
// object's components in their order), for the host's passes over the ticks and the skeletons.
// Entries are added when their components begin and dropped when their objects are freed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/scene_object.h"

namespace host {

class Component;

class ComponentList {
 public:
  // A component that has begun; it joins the list at the next settle().
  void add(SceneObject& object, Component& component);
  // Before the object is freed: its components leave the list.
  void remove(const SceneObject& object);
  // Tree order keys were given anew (same order) or objects moved in the tree (new order).
  void keysChanged() { keys_stale_ = true; }
  void orderChanged() { keys_stale_ = order_stale_ = true; }
  // Takes in the added components and drops the removed ones. Not during forEach.
  void settle();
  void clear();

  // Calls fn(component) for each listed component whose object is not destroyed and is
  // active in the hierarchy at the moment its turn comes, in tree order. fn may destroy,
  // hide, show or create objects; those made or begun meanwhile wait for the next pass.
  template <class Fn>
  void forEach(Fn&& fn) const;
  size_t size() const { return entries_.size() - removed_; }

 private:
  struct Entry {
    uint64_t key;    // the object's tree order when the entry was last keyed
    uint32_t index;  // the component's place among its object's components
    SceneObject* object;
    Component* component;  // null once removed
    bool operator<(const Entry& o) const { return key != o.key ? key < o.key : index < o.index; }
  };
  void rekey();
  void mergeAdded();
  void compact();

  std::vector<Entry> entries_;
  std::vector<Entry> added_;
  size_t removed_ = 0;
  bool keys_stale_ = false, order_stale_ = false;
};

template <class Fn>
void ComponentList::forEach(Fn&& fn) const {
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& e = entries_[i];
    if (!e.component || e.object->destroyed() || !e.object->activeInHierarchy()) continue;
    fn(*e.component);
  }
}

}  // namespace host
