#include "host/scene.h"

#include <algorithm>
#include <utility>

namespace host {

Scene::Scene(std::string name) : name_(std::move(name)), root_(std::make_unique<SceneObject>("")) {
  root_->setSceneTree(this);
}

Scene::~Scene() {
  // Destroyed components may look at the scene; keep it valid while the tree goes.
  root_.reset();
}

void Scene::scheduleDelayedDestroy(SceneObject* obj) {
  ObjRef r(obj);
  if (std::find(delayed_.begin(), delayed_.end(), r) == delayed_.end()) delayed_.push_back(r);
}

void Scene::tickDelayedDestroys(float dt) {
  if (dt <= 0) return;
  std::vector<ObjRef> keep;
  for (ObjRef& r : delayed_) {
    SceneObject* o = r.get();
    if (!o || o->destroyed()) continue;
    o->tickDestroyDelay(dt);
    if (!o->destroyed()) keep.push_back(r);
  }
  delayed_.swap(keep);
}

void Scene::sweep(SceneObject& o) {
  auto& kids = const_cast<std::vector<std::unique_ptr<SceneObject>>&>(o.children());
  for (size_t i = 0; i < kids.size();) {
    if (kids[i]->destroyed()) {
      std::unique_ptr<SceneObject> dead = o.detachChild(kids[i].get());
      dead.reset();
    } else {
      sweep(*kids[i]);
      ++i;
    }
  }
}

void Scene::sweepDestroyed() {
  if (!has_destroyed_) return;
  has_destroyed_ = false;
  sweep(*root_);
}

}  // namespace host
