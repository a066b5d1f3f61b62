// A handle to the component of one type on a scene object, so it is null once the object is
// gone. Scene bindings of a component type (Ref<Label>) are these. The component found is kept
// for as long as the handle names the same object (components stay with their object).
#pragma once
#include <cassert>
#include <typeinfo>

#include "host/fields.h"
#include "host/object_handle.h"
#include "host/scene_object.h"

namespace host {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(ObjRef obj) : obj_(obj) {}
  // The component, or null when the object is gone or has no T.
  T* get() const {
    SceneObject* o = obj_.get();
    if (!o) return nullptr;
    if (!found_ || !(found_for_ == obj_)) {
      found_ = o->getComponent<T>();
      found_for_ = obj_;
    }
    return found_;
  }
  T* operator->() const {
    T* c = get();
    assert(c && "component is missing or its object is gone");
    return c;
  }
  explicit operator bool() const { return get() != nullptr; }
  ObjRef& handle() { return obj_; }
  const ObjRef& handle() const { return obj_; }
  SceneObject* object() const { return obj_.get(); }

  // What content must give a binding of this handle: an object that carries a T.
  static BindingNeed need() {
    return {[](const SceneObject& o) { return o.getComponent<T>() != nullptr; }, &typeid(T)};
  }

 private:
  ObjRef obj_;
  mutable T* found_ = nullptr;
  mutable ObjRef found_for_;
};

}  // namespace host
