/*
 * Keeps a tree of owned objects in which active state, scene pointer and parentage stamp are
 * pushed down to the subtree on a change, while world placements are worked out on demand and
 * cached. A move goes through detachChild and addChild, and both end in parentChanged. Setting a
 * local value clears the cached placements of the subtree, and the next worldPlacement call
 * rebuilds them from the parent chain. Destruction first marks a subtree and reports its top to
 * the scene; takeDestroyedChildren later hands the marked objects out to be freed. The stamp
 * counters and handle slots are unguarded globals, so all of this must stay on one thread.
 */
#include "host/scene_object.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "host/component_registry.h"
#include "host/content_error.h"
#include "host/object_handle.h"
#include "host/scene.h"
#include "host/templates.h"

namespace host {

namespace {

Vec3 g_screen_centre{0, -0.8f, 0};
float g_units_per_pixel = 0.01f;
uint32_t g_screen_frame = 1;      // counts the screen frames: placements made in an older one are stale
uint64_t g_placement_stamps = 0;  // the last stamp given to a freshly made world placement
uint32_t g_parentage_stamps = 0;

}  // namespace

// Raising the frame number outdates cached placements everywhere at once, without walking a tree.
// The early return keeps them valid while the camera stands still.
void setScreenFrame(Vec3 camera_centre, float units_per_pixel) {
  if (camera_centre == g_screen_centre && units_per_pixel == g_units_per_pixel) return;
  g_screen_centre = camera_centre;
  g_units_per_pixel = units_per_pixel;
  ++g_screen_frame;
}
Vec3 screenFrameCentre() { return g_screen_centre; }
float screenFrameUnitsPerPixel() { return g_units_per_pixel; }

namespace {
std::vector<uint32_t>& freeSlots() {
  static std::vector<uint32_t> f;
  return f;
}
}  // namespace

ObjRef::ObjRef(SceneObject* obj) {
  if (!obj) return;
  slot_ = obj->handleSlot();
  gen_ = obj->handleGeneration();
}

SceneObject::SceneObject(std::string name) : name_(std::move(name)) {
  auto& slots = detail::handleSlots();
  auto& f = freeSlots();
  if (!f.empty()) {
    slot_ = f.back();
    f.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(slots.size());
    slots.push_back({});
  }
  // The slot's generation is not reset on reuse. If the last owner had generation 4, its
  // destructor raised it to 5, so a reference holding 4 can be told from one to the new object.
  slots[slot_].obj = this;
}

// Components hear onDestroyed while the children and the other components still exist. The slot is
// given back last, so the handle table still points here during those callbacks.
SceneObject::~SceneObject() {
  for (auto& c : components_) c->onDestroyed();
  children_.clear();
  components_.clear();
  detail::HandleSlot& s = detail::handleSlots()[slot_];
  s.obj = nullptr;
  s.gen++;
  freeSlots().push_back(slot_);
}

uint32_t SceneObject::handleGeneration() const { return detail::handleSlots()[slot_].gen; }

void SceneObject::setActive(bool a) {
  if (a == active_) return;
  active_ = a;
  refreshActiveInHierarchy();
}

void SceneObject::refreshActiveInHierarchy() {
  bool now = active_ && (!parent_ || parent_->active_in_hierarchy_);
  if (now == active_in_hierarchy_) return;  // then nothing below changes either
  // Set before the recursion, because each child reads its parent's flag. A child that is inactive
  // itself stays hidden, and the walk stops there.
  active_in_hierarchy_ = now;
  if (now && scene_ && !destroyed_) scene_->noteShown();
  for (auto& c : children_) c->refreshActiveInHierarchy();
}

SceneObject* SceneObject::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[index].get();
}

SceneObject* SceneObject::childByName(const std::string& name) const {
  for (auto& c : children_)
    if (c->name_ == name) return c.get();
  return nullptr;
}

// Empty parts and "." stay where they are, so "a//b/" gives the same object as "a/b", and an empty
// path gives this object. ".." may climb out of this subtree; going above the top gives null.
// Among children of the same name the first is followed, with no second try.
SceneObject* SceneObject::find(const std::string& path) const {
  const SceneObject* cur = this;
  size_t start = 0;
  while (cur && start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part == "..")
      cur = cur->parent_;
    else if (!part.empty() && part != ".")
      cur = cur->childByName(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<SceneObject*>(cur);
}

// The child must not be null. Its parent and scene are set before parentChanged, which reads both,
// and it joins the list before placeInTreeOrder, which expects it to be the last child.
void SceneObject::addChild(std::unique_ptr<SceneObject> child) {
  SceneObject& added = *child;
  added.parent_ = this;
  added.setSceneTree(scene_);
  children_.push_back(std::move(child));
  added.parentChanged();
  if (!scene_) return;
  scene_->placeInTreeOrder(added);
  if (added.destroyed_) scene_->noteDestroyed(added);
}

// Under a new parent (or none): shown or hidden with it, placed from it.
void SceneObject::parentChanged() {
  refreshActiveInHierarchy();
  placementChanged();
  stampParentage(++g_parentage_stamps);
}

void SceneObject::stampParentage(uint32_t stamp) {
  parentage_stamp_ = stamp;
  for (auto& c : children_) c->stampParentage(stamp);
}

void SceneObject::setSceneTree(Scene* s) {
  scene_ = s;
  for (auto& c : children_) c->setSceneTree(s);
}

// Gives up ownership of a direct child, or returns null when it is not one. The scene pointer
// stays as it was until addChild sets it.
std::unique_ptr<SceneObject> SceneObject::detachChild(SceneObject* child) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [&](const std::unique_ptr<SceneObject>& c) { return c.get() == child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<SceneObject> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  owned->parentChanged();
  return owned;
}

// Closes the gaps in one pass, keeping the order. With children A, B, C and B marked, B goes to
// into, C moves to index 1 and the list shrinks to 2.
void SceneObject::takeDestroyedChildren(std::vector<std::unique_ptr<SceneObject>>& into) {
  size_t kept = 0;
  for (size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->destroyed_) {
      children_[i]->parent_ = nullptr;
      into.push_back(std::move(children_[i]));
    } else {
      if (kept != i) children_[kept] = std::move(children_[i]);
      ++kept;
    }
  }
  children_.resize(kept);
}

void SceneObject::setParent(SceneObject* new_parent, bool keep_world) {
  if (!new_parent || new_parent == parent_) return;
  // Read before detaching, since the world values depend on the old parent chain. Only position
  // and rotation are carried over; the local scale stays.
  Vec3 world_pos = worldPosition();
  float world_rot = worldRotation();
  std::unique_ptr<SceneObject> self;
  if (parent_) self = parent_->detachChild(this);
  if (!self) return;  // only objects inside a tree can move
  new_parent->addChild(std::move(self));
  if (keep_world) {
    setWorldPosition(world_pos);
    setWorldRotation(world_rot);
  }
}

bool SceneObject::inScreenSpace() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o->screen_space_) return true;
  return false;
}

void SceneObject::setScreenSpace(bool s) { changeLocal(screen_space_, s); }

template <class T>
void SceneObject::changeLocal(T& local, const T& value) {
  if (value == local) return;  // the same again is no change, and costs nothing
  local = value;
  placementChanged();
}

void SceneObject::setLocalPosition(Vec3 p) { changeLocal(local_pos_, p); }
void SceneObject::setLocalScale(Vec3 s) { changeLocal(local_scale_, s); }
void SceneObject::setLocalRotation(float degrees) { changeLocal(local_rot_, degrees); }

// A stale placement's children are stale too, so the walk ends where it meets one.
void SceneObject::placementChanged() {
  if (world_stamp_ == 0) return;
  world_stamp_ = 0;
  for (auto& c : children_) c->placementChanged();
}

// A screen-space object ignores its parent and takes pixels as local units: at 0.01 units per
// pixel, a local x of 50 lies 0.5 units right of the centre.
Placement SceneObject::parentPlacement() const {
  if (screen_space_) {
    Placement f;
    f.pos = g_screen_centre;
    f.pos.z = 0;
    f.scale = {g_units_per_pixel, g_units_per_pixel, 1};
    return f;
  }
  if (parent_) return parent_->worldPlacement();
  return Placement{};
}

const Placement& SceneObject::worldPlacement() const {
  if (world_stamp_ != 0 && world_frame_ == g_screen_frame) return world_;
  Placement p = parentPlacement();
  Placement& w = world_;
  if (local_pos_ == Vec3{} && local_rot_ == 0 && local_scale_ == Vec3{1, 1, 1}) {
    w = p;  // a part that only groups others (sensors, effects) sits exactly where its parent is
  } else {
    compose(p, w);
  }
  // Counted up before use, so a valid stamp is not 0, which means stale. The counter is shared, so
  // two separately made placements do not get the same stamp.
  world_stamp_ = ++g_placement_stamps;
  world_frame_ = g_screen_frame;
  return world_;
}

// The local position is scaled, then turned, then shifted. Under a parent at (2, 0) with rotation
// 90 and scale 2, local (1, 0) becomes (2, 0), turns to (0, 2) and lands at (2, 2).
void SceneObject::compose(const Placement& p, Placement& w) const {
  float lx = local_pos_.x * p.scale.x, ly = local_pos_.y * p.scale.y;
  if (p.rotation == 0) {  // the common case: no turn, no trigonometry
    w.pos.x = p.pos.x + lx;
    w.pos.y = p.pos.y + ly;
  } else {
    float r = degToRad(p.rotation);
    w.pos.x = p.pos.x + std::cos(r) * lx - std::sin(r) * ly;
    w.pos.y = p.pos.y + std::sin(r) * lx + std::cos(r) * ly;
  }
  w.pos.z = p.pos.z + local_pos_.z * p.scale.z;
  // A mirror in one axis reverses the sense of a turn, so local 30 under scale (-1, 1) counts as
  // -30. Two negative signs cancel.
  bool mirrored = (p.scale.x < 0) != (p.scale.y < 0);
  w.rotation = p.rotation + (mirrored ? -local_rot_ : local_rot_);
  w.scale = {p.scale.x * local_scale_.x, p.scale.y * local_scale_.y, p.scale.z * local_scale_.z};
}

uint64_t SceneObject::placementStamp() const {
  // Refreshes a stale placement first; otherwise the stamp returned could be 0 or belong to an
  // older screen frame.
  worldPlacement();
  return world_stamp_;
}

// Undoes compose in reverse: shift, turn back, divide by scale. An axis with zero parent scale
// gets local 0, which avoids a division by zero.
void SceneObject::setWorldPosition(Vec3 p) {
  Placement f = parentPlacement();
  float dx = p.x - f.pos.x, dy = p.y - f.pos.y, rx = dx, ry = dy;
  if (f.rotation != 0) {
    float r = degToRad(-f.rotation);
    rx = std::cos(r) * dx - std::sin(r) * dy;
    ry = std::sin(r) * dx + std::cos(r) * dy;
  }
  setLocalPosition({f.scale.x != 0 ? rx / f.scale.x : 0, f.scale.y != 0 ? ry / f.scale.y : 0,
                    f.scale.z != 0 ? (p.z - f.pos.z) / f.scale.z : 0});
}

void SceneObject::setWorldRotation(float degrees) {
  Placement f = parentPlacement();
  bool mirrored = (f.scale.x < 0) != (f.scale.y < 0);
  // Solves compose's sum for the local angle. Under a mirrored parent at 20, world 50 needs local
  // -30, since 20 + 30 = 50.
  setLocalRotation(mirrored ? f.rotation - degrees : degrees - f.rotation);
}

Component* SceneObject::add(std::unique_ptr<Component> c, const std::string& type_name) {
  c->attach(this, type_name);
  components_.push_back(std::move(c));
  return components_.back().get();
}

void SceneObject::destroy(float delay_seconds) {
  if (destroyed_) return;
  if (delay_seconds <= 0) {
    markDestroyedTree();
    return;
  }
  // The earlier end wins, compared with the time still left: with 5 seconds left a call with 2
  // shortens it, and a later call with 3 changes nothing.
  if (destroy_scheduled_ && destroy_delay_ <= delay_seconds) return;
  destroy_scheduled_ = true;
  destroy_delay_ = delay_seconds;
  if (Scene* s = scene()) s->scheduleDelayedDestroy(this);
}

void SceneObject::tickDestroyDelay(float dt) {
  if (!destroy_scheduled_ || destroyed_) return;
  destroy_delay_ -= dt;
  // The small margin keeps a rounding remainder of many subtractions from costing another tick.
  if (destroy_delay_ <= 1e-6f) markDestroyedTree();
}

// The whole subtree is marked before the scene is told, and only its top is reported, since the
// children go with it.
void SceneObject::markDestroyedTree() {
  if (destroyed_) return;
  markBelow();
  if (Scene* s = scene()) s->noteDestroyed(*this);
}

void SceneObject::markBelow() {
  destroyed_ = true;
  for (auto& c : children_)
    if (!c->destroyed_) c->markBelow();
}

SceneObject& SceneObject::part(const std::string& path) const {
  if (SceneObject* found = find(path)) return *found;
  throw ContentError(contentFileOf(*this) + ": " + this->path() + " has no part \"" + path + "\"");
}

void SceneObject::missingComponent(const std::type_info& type) const {
  throw ContentError(contentFileOf(*this) + ": " + path() + " has no " + ComponentRegistry::instance().nameOf(type));
}

// The root's name is left out, so the result can be given to find() on the root. An object without
// a parent gives just its own name.
std::string SceneObject::path() const {
  if (!parent_) return name_;  // the scene root itself
  std::vector<const SceneObject*> chain;
  for (const SceneObject* o = this; o && o->parent_; o = o->parent_) chain.push_back(o);
  std::string out;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!out.empty()) out += '/';
    out += (*it)->name_;
  }
  return out;
}

Scene* SceneObject::scene() const { return scene_; }

}  // namespace host
