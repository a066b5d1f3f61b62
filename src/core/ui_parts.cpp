#include "core/ui_parts.h"

#include <cassert>

namespace {

host::SceneObject& child(const host::ObjRef& parent, const std::string& name) {
  host::SceneObject* found = parent->find(name);
  assert(found && "the scene layout lacks a named part");
  return *found;
}

template <class T>
T& partOf(const host::ObjRef& parent, const std::string& name) {
  T* part = child(parent, name).getComponent<T>();
  assert(part && "the named part lacks its component");
  return *part;
}

}  // namespace

host::Label& childLabel(const host::ObjRef& parent, const std::string& name) {
  return partOf<host::Label>(parent, name);
}

host::Image& childImage(const host::ObjRef& parent, const std::string& name) {
  return partOf<host::Image>(parent, name);
}

void setChildActive(const host::ObjRef& parent, const std::string& name, bool active) {
  child(parent, name).setActive(active);
}
