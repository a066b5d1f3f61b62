// The trigger areas of the world, matched by the host rather than by Box2D: each step every
// live area is placed, pairs are looked for only between meeting layers, and enter, stay and
// exit events are collected for both areas of each pair.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "host/object_handle.h"
#include "host/physics/layer_table.h"
#include "host/physics/overlap_pairs.h"
#include "host/physics/physics_world.h"
#include "host/physics/trigger_grid.h"
#include "host/physics/world_shape.h"

namespace host {

class Area;

class TriggerAreas {
 public:
  // The area's layer_index is resolved already; the area keeps its slot in area->proxy.
  void add(Area* area);
  // Its overlaps end at the next step: the partners get an exit, the area itself nothing.
  void remove(Area* area);
  // Resolves every area's layer again after the layer table changed.
  void relayer(const LayerTable& layers);
  // Places the live areas, finds the overlapping pairs and appends their events.
  void step(const LayerTable& layers, std::vector<PhysicsEvent>& events);
  // Ends at once the overlaps of the areas of destroyed objects, with exits for their
  // surviving partners, while the destroyed objects still exist to be named. Returns whether
  // any exit was appended.
  bool endOverlapsOfDestroyed(const std::vector<SceneObject*>& destroyed, std::vector<PhysicsEvent>& events);
  // Forgets every area and overlap without events.
  void clear();

 private:
  struct Slot {
    Area* area = nullptr;  // null once removed
    const SceneObject* owner = nullptr;  // the area's object, while the area is here
    int layer = -1;        // the area's layer_index
    ObjRef object;         // kept after removal, to name the area in its partners' exits
    Callbacks listening = Callbacks::none();  // of its object's begun components, at the last step
    bool circle = false;
    uint64_t live_step = 0;    // the last step in which the area took part
    uint64_t paired_step = 0;  // the last step in which it overlapped another
    uint64_t placed_for = 0;   // the placement stamp of its object that shape was made from
    ShapeForm form;            // the shape at the scale and turn it was last formed for
    Vec3 formed_scale;
    float formed_rotation = 0;
    bool dying = false;        // its object is destroyed and about to be freed
    WorldShape shape;
  };
  // One layer's live areas in this step, with their bounding boxes side by side.
  struct Members {
    std::vector<uint32_t> slots;
    std::vector<Aabb> boxes;
    TriggerGrid grid;
    uint64_t grid_step = 0;  // the step the grid was built for
  };
  // Up to this many areas on the smaller side, testing every pair beats filing a grid.
  static constexpr size_t kTestAllLimit = 16;

  void placeLiveAreas(const LayerTable& layers);
  void place(Slot& s, const Placement& at);
  void findPairs(int layer_a, int layer_b);
  void findPairsWithin(Members& members);
  TriggerGrid& gridOf(Members& members);
  void testPair(uint32_t slot_a, uint32_t slot_b);
  void emit(PhysicsEvent::Kind kind, uint32_t receiver, uint32_t other);
  void emitExits();
  bool live(uint32_t slot) const { return slots_[slot].live_step == step_; }

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_slots_;
  std::vector<uint32_t> freed_this_step_;  // reusable once the step has sent their exits
  std::vector<Members> layers_;
  OverlapPairs pairs_;
  std::vector<std::pair<uint32_t, uint32_t>> gone_;
  std::vector<uint32_t> dying_;
  std::vector<PhysicsEvent>* events_ = nullptr;
  uint64_t step_ = 0;
};

}  // namespace host
