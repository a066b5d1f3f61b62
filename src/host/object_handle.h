// Handles to scene objects that can tell when the object is gone (index + generation),
// so a bullet or a sensor never touches a destroyed enemy. Component handles: component_ref.h.
#pragma once
#include <cassert>
#include <cstdint>

namespace host {

class SceneObject;

class ObjRef {
 public:
  ObjRef() = default;
  ObjRef(SceneObject* obj);  // null makes an empty handle
  SceneObject* get() const;  // null when empty or destroyed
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
