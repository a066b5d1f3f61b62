/*
 * Each step raises step_, gathers the active areas by layer with their boxes, tests pairs between
 * meeting layers, and turns what pairs_ reports into events. Areas go by slot index throughout.
 * The step numbers kept in slots and grids are compared with step_, so these marks go stale by
 * themselves and need no resetting. Exits come last in a step, and only after them do the slots of
 * removed areas become reusable.
 */
#include "host/physics/trigger_areas.h"

#include <initializer_list>
#include <string>

#include "host/physics/area.h"
#include "host/physics/shape.h"
#include "host/scene_object.h"

namespace host {

void TriggerAreas::add(Area* area) {
  uint32_t slot;
  if (!free_slots_.empty()) {
    slot = free_slots_.back();
    free_slots_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  Slot& s = slots_[slot];
  // A reused slot must lose its old marks: placed_for at 0 makes the first placing form the shape,
  // and live_step at 0 matches no step.
  s = Slot{};
  s.area = area;
  s.owner = &area->object();
  s.layer = area->layer_index;
  s.object = ObjRef(&area->object());
  s.circle = area->def.shape == "circle";
  area->proxy = static_cast<int>(slot);
}

void TriggerAreas::remove(Area* area) {
  int slot = area->proxy;
  // A second remove, or one after clear, finds proxy at -1 and does nothing.
  if (slot < 0 || slot >= static_cast<int>(slots_.size()) || slots_[slot].area != area) return;
  slots_[slot].area = nullptr;
  slots_[slot].owner = nullptr;
  // Not into free_slots_ yet: an area added before the next step would take over the slot, and the
  // partners' exits would name the wrong object.
  freed_this_step_.push_back(static_cast<uint32_t>(slot));
  area->proxy = -1;
}

void TriggerAreas::relayer(const LayerTable& layers) {
  for (Slot& s : slots_)
    if (s.area) s.layer = s.area->layer_index = layers.indexOf(s.area->def.layer);
}

void TriggerAreas::clear() {
  for (Slot& s : slots_)
    if (s.area) s.area->proxy = -1;
  slots_.clear();
  free_slots_.clear();
  freed_this_step_.clear();
  layers_.clear();
  pairs_.clear();
}

void TriggerAreas::step(const LayerTable& layers, std::vector<PhysicsEvent>& events) {
  ++step_;
  events_ = &events;
  placeLiveAreas(layers);
  for (const auto& [a, b] : layers.meetingPairs()) findPairs(a, b);
  emitExits();
  free_slots_.insert(free_slots_.end(), freed_this_step_.begin(), freed_this_step_.end());
  freed_this_step_.clear();
  events_ = nullptr;
}

void TriggerAreas::placeLiveAreas(const LayerTable& layers) {
  layers_.resize(layers.count());
  for (Members& m : layers_) {
    m.slots.clear();
    m.boxes.clear();
  }
  constexpr uint32_t kAhead = 8;  // the objects are all over memory: ask for them early
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    if (i + kAhead < slots_.size() && slots_[i + kAhead].owner) __builtin_prefetch(slots_[i + kAhead].owner);
    Slot& s = slots_[i];
    if (!s.area) continue;
    const SceneObject& obj = *s.owner;
    if (obj.destroyed() || !obj.activeInHierarchy()) continue;
    s.live_step = step_;  // it takes part and hears its exits, whatever its layer meets
    s.listening = obj.listening();
    int layer = s.layer;
    if (layer < 0 || layer >= layers.count() || !layers.meetsAny(layer)) continue;
    uint64_t stamp = obj.placementStamp();
    if (stamp != s.placed_for) place(s, obj.worldPlacement());
    // Stored only after place, which reads the old value to tell a slot that was never placed.
    s.placed_for = stamp;
    layers_[layer].slots.push_back(i);
    layers_[layer].boxes.push_back(s.shape.bounds());
  }
}

// An area whose object has only moved keeps its form; only turns and scales form it anew.
void TriggerAreas::place(Slot& s, const Placement& at) {
  if (s.placed_for == 0 || at.scale != s.formed_scale || at.rotation != s.formed_rotation) {
    s.form = formShape(s.area->def, s.circle, at.scale, at.rotation);
    s.formed_scale = at.scale;
    s.formed_rotation = at.rotation;
  }
  s.shape = putShape(s.form, at.pos);
}

void TriggerAreas::findPairs(int layer_a, int layer_b) {
  if (layer_a == layer_b) {
    findPairsWithin(layers_[layer_a]);
    return;
  }
  // The smaller population asks; the larger one is scanned or filed in a grid.
  Members* few = &layers_[layer_a];
  Members* many = &layers_[layer_b];
  if (few->slots.size() > many->slots.size()) std::swap(few, many);
  if (few->slots.empty()) return;
  // 10 areas against 200 cost 2000 box tests here; from 17 on the smaller side, the grid is used.
  if (few->slots.size() <= kTestAllLimit) {
    for (size_t i = 0; i < few->slots.size(); ++i)
      for (size_t j = 0; j < many->slots.size(); ++j)
        if (overlaps(few->boxes[i], many->boxes[j])) testPair(few->slots[i], many->slots[j]);
    return;
  }
  TriggerGrid& grid = gridOf(*many);
  for (size_t i = 0; i < few->slots.size(); ++i)
    grid.query(few->boxes[i], [&](uint32_t j) {
      // j indexes the boxes of many, not slots_, and is only a candidate from a shared cell or the
      // side list, hence the box test.
      if (overlaps(few->boxes[i], many->boxes[j])) testPair(few->slots[i], many->slots[j]);
    });
}

void TriggerAreas::findPairsWithin(Members& m) {
  size_t n = m.slots.size();
  if (n <= kTestAllLimit) {
    for (size_t i = 0; i < n; ++i)
      for (size_t j = i + 1; j < n; ++j)
        if (overlaps(m.boxes[i], m.boxes[j])) testPair(m.slots[i], m.slots[j]);
    return;
  }
  TriggerGrid& grid = gridOf(m);
  for (size_t i = 0; i < n; ++i)
    grid.query(m.boxes[i], [&](uint32_t j) {
      // Both boxes of a pair find each other, and each finds itself. With boxes 3 and 7, the query
      // for 3 keeps 7 and the query for 7 drops 3.
      if (j > i && overlaps(m.boxes[i], m.boxes[j])) testPair(m.slots[i], m.slots[j]);
    });
}

TriggerGrid& TriggerAreas::gridOf(Members& m) {
  // A layer that meets several others is filed once per step. step_ is at least 1 here, so a fresh
  // grid_step of 0 forces a build.
  if (m.grid_step != step_) {
    m.grid.build(m.boxes);
    m.grid_step = step_;
  }
  return m.grid;
}

void TriggerAreas::testPair(uint32_t a, uint32_t b) {
  if (!shapesOverlap(slots_[a].shape, slots_[b].shape)) return;
  slots_[a].paired_step = slots_[b].paired_step = step_;
  OverlapPairs::Noted noted = pairs_.note(a, b);
  if (noted == OverlapPairs::Noted::Repeated) return;
  bool entered = noted == OverlapPairs::Noted::Entered;
  // In the step a pair begins, the order is enter and stay for a, then enter and stay for b; a
  // pair that goes on gives only the stays.
  for (auto [receiver, other] : {std::pair{a, b}, std::pair{b, a}}) {
    if (entered) emit(PhysicsEvent::Kind::AreaEnter, receiver, other);
    emit(PhysicsEvent::Kind::AreaStay, receiver, other);
  }
}

bool TriggerAreas::endOverlapsOfDestroyed(const std::vector<SceneObject*>& destroyed,
                                          std::vector<PhysicsEvent>& events) {
  // Only areas that overlapped something in the last step can have pairs to end.
  std::vector<uint32_t>& dying = dying_;
  dying.clear();
  for (SceneObject* o : destroyed)
    for (auto& c : o->components())
      if (auto* area = dynamic_cast<Area*>(c.get()); area && area->proxy >= 0) {
        Slot& s = slots_[area->proxy];
        // The dying mark also keeps an area from being listed twice if its object comes up twice.
        if (s.paired_step != step_ || s.dying) continue;
        s.dying = true;
        dying.push_back(static_cast<uint32_t>(area->proxy));
      }
  if (dying.empty()) return false;
  auto isDying = [&](uint32_t slot) { return slots_[slot].dying; };
  pairs_.dropPairsWith(isDying, gone_);
  for (uint32_t slot : dying) slots_[slot].dying = false;
  events_ = &events;
  size_t before = events.size();
  // An object already gone counts as destroyed too, so two overlapping areas that die together
  // send no exits.
  auto destroyedNow = [&](uint32_t slot) {
    const SceneObject* o = slots_[slot].object.get();
    return !o || o->destroyed();
  };
  for (auto [a, b] : gone_) {
    if (!destroyedNow(a)) emit(PhysicsEvent::Kind::AreaExit, a, b);
    if (!destroyedNow(b)) emit(PhysicsEvent::Kind::AreaExit, b, a);
  }
  events_ = nullptr;
  return events.size() > before;
}

void TriggerAreas::emitExits() {
  pairs_.endStep(gone_);
  for (auto [a, b] : gone_) {
    // An area removed or inactive in this step has an old live_step, so only its partner hears the
    // exit.
    if (live(a)) emit(PhysicsEvent::Kind::AreaExit, a, b);
    if (live(b)) emit(PhysicsEvent::Kind::AreaExit, b, a);
  }
}

void TriggerAreas::emit(PhysicsEvent::Kind kind, uint32_t receiver, uint32_t other) {
  const Slot& r = slots_[receiver];
  // events_ is set only while step or endOverlapsOfDestroyed runs, so emit must be called from
  // within them. The receiver's listening dates from the last step it was live in.
  events_->push_back({kind, r.object, slots_[other].object, heardBy(r.listening, kind)});
}

}  // namespace host
