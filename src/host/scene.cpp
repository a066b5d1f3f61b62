#include "host/scene.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "host/anim/skeleton_player.h"

namespace host {

namespace {

// Tree order keys: spread this far apart when given anew, and at most this far apart when an
// object joins, so that many can join at one place (and below each) before keys run out.
constexpr uint64_t kKeySpacing = uint64_t{1} << 40;
constexpr uint64_t kJoinStep = uint64_t{1} << 20;

// The object last in tree order below o (o itself when it has no children).
const SceneObject& lastBelow(const SceneObject& o) {
  const SceneObject* at = &o;
  while (!at->children().empty()) at = at->children().back().get();
  return *at;
}

// The key of the first object after o and everything below it, or the largest key when none is.
uint64_t keyAfter(const SceneObject& o) {
  for (const SceneObject* at = &o; at->parent(); at = at->parent()) {
    const auto& siblings = at->parent()->children();
    for (size_t i = 0; i + 1 < siblings.size(); ++i)
      if (siblings[i].get() == at) return siblings[i + 1]->treeOrder();
  }
  return std::numeric_limits<uint64_t>::max();
}

// top and everything below it, depth first in child order.
template <class Fn>
void forEachBelow(SceneObject& top, Fn&& fn) {
  fn(top);
  for (auto& child : top.children()) forEachBelow(*child, fn);
}

bool hasBegun(const SceneObject& o) {
  for (auto& c : o.components())
    if (c->begun) return true;
  return false;
}

}  // namespace

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<SceneObject>("")) {
  root_->setSceneTree(this);
}

Scene::~Scene() {
  forEachList([](ComponentList& list) { list.clear(); });
  // Destroyed components may look at the scene; keep it valid while the tree goes.
  root_.reset();
}

void Scene::componentBegun(SceneObject& object, Component& component) {
  object.noteBegun(component);
  if (component.callbacks.fixed_tick) fixed_ticks_.add(object, component);
  if (component.callbacks.frame_tick) frame_ticks_.add(object, component);
  if (dynamic_cast<SkeletonPlayer*>(&component)) skeletons_.add(object, component);
}

void Scene::settleLists() {
  forEachList([](ComponentList& list) { list.settle(); });
}

void Scene::placeInTreeOrder(SceneObject& added) {
  const SceneObject& parent = *added.parent();
  const auto& siblings = parent.children();
  const SceneObject& before = siblings.size() >= 2 ? lastBelow(*siblings[siblings.size() - 2]) : parent;
  uint64_t low = before.treeOrder(), high = keyAfter(parent);
  size_t count = 0;
  bool moved = false;  // objects already ticking that change their place
  forEachBelow(added, [&](SceneObject& o) {
    ++count;
    moved = moved || hasBegun(o);
  });
  uint64_t room = high > low ? (high - low) / (count + 1) : 0;
  if (room == 0) {
    relabel();
  } else {
    uint64_t step = std::min(room, kJoinStep), key = low;
    forEachBelow(added, [&](SceneObject& o) { o.setTreeOrder(key += step); });
  }
  if (moved) forEachList([](ComponentList& list) { list.orderChanged(); });
}

void Scene::relabel() {
  uint64_t key = 0;
  forEachBelow(*root_, [&](SceneObject& o) {
    o.setTreeOrder(key);
    key += kKeySpacing;
  });
  forEachList([](ComponentList& list) { list.keysChanged(); });
}

void Scene::scheduleDelayedDestroy(SceneObject* obj) {
  ObjRef r(obj);
  if (std::find(delayed_.begin(), delayed_.end(), r) == delayed_.end()) delayed_.push_back(r);
}

void Scene::tickDelayedDestroys(float dt) {
  if (dt <= 0) return;
  size_t kept = 0;
  for (size_t i = 0; i < delayed_.size(); ++i) {
    SceneObject* o = delayed_[i].get();
    if (!o || o->destroyed()) continue;
    o->tickDestroyDelay(dt);
    if (!o->destroyed()) delayed_[kept++] = delayed_[i];
  }
  delayed_.resize(kept);
}

// Before a destroyed object is freed, its components leave the lists.
void Scene::forget(SceneObject& dead) {
  forEachBelow(dead, [&](SceneObject& o) {
    if (hasBegun(o)) forEachList([&](ComponentList& list) { list.remove(o); });
  });
}

void Scene::noteDestroyed(SceneObject& obj) { destroyed_.push_back(ObjRef(&obj)); }

void Scene::collectDestroyed(std::vector<SceneObject*>& out) const {
  out.clear();
  for (const ObjRef& top : destroyed_)
    if (SceneObject* o = top.get()) forEachBelow(*o, [&](SceneObject& below) { out.push_back(&below); });
}

void Scene::sweepDestroyed() {
  if (destroyed_.empty()) return;
  // Freeing may mark more objects; they wait for the next sweep. The two lists keep their room.
  sweeping_.swap(destroyed_);
  std::sort(sweeping_.begin(), sweeping_.end(), [](const ObjRef& a, const ObjRef& b) {
    return (a ? a->treeOrder() : 0) < (b ? b->treeOrder() : 0);
  });
  // Each parent lets go of its destroyed children in one pass over its children; they are freed
  // in child order, parent after parent.
  parents_.clear();
  for (const ObjRef& top : sweeping_) {
    SceneObject* o = top.get();
    if (!o || !o->parent() || o->parent()->destroyed()) continue;  // goes with a destroyed parent
    forget(*o);
    if (std::find(parents_.begin(), parents_.end(), o->parent()) == parents_.end()) parents_.push_back(o->parent());
  }
  for (SceneObject* parent : parents_) {
    parent->takeDestroyedChildren(freeing_);
    freeing_.clear();
  }
  sweeping_.clear();
}

}  // namespace host
