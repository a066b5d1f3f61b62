// Handles to scene objects that can tell when the object is gone (index + generation),
// so a bullet or a sensor never touches a destroyed enemy. Component handles: component_ref.h.
#pragma once
#include <cassert>
#include <cstdint>
#include <vector>

namespace host {

class SceneObject;

namespace detail {
// Each object's slot: the object, and a generation that counts the objects the slot has held.
struct HandleSlot {
  SceneObject* obj = nullptr;
  uint32_t gen = 0;
};
// Slot 0 stays empty so that a default handle is null.
inline std::vector<HandleSlot>& handleSlots() {
  static std::vector<HandleSlot> slots(1);
  return slots;
}
}  // namespace detail

class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(SceneObject* obj);  // null makes an empty handle
  SceneObject* get() const {  // null when empty or destroyed
    if (slot_ == 0) return nullptr;
    const detail::HandleSlot& s = detail::handleSlots()[slot_];
    return s.gen == gen_ ? s.obj : nullptr;
  }
  SceneObject* operator->() const {
    SceneObject* o = get();
    assert(o && "scene object is gone");
    return o;
  }
  SceneObject& operator*() const { return *operator->(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const ObjRef& o) const { return slot_ == o.slot_ && gen_ == o.gen_; }

 private:
  uint32_t slot_ = 0;  // 0 is the empty handle
  uint32_t gen_ = 0;
};

}  // namespace host
