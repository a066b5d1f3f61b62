/*
 * Resolves a child by name at each call, then takes its label or image or switches its active
 * state; nothing is cached, and the references returned refer to the child's own component.
 */
#include "core/ui_parts.h"

#include <vector>

#include "host/scene_object.h"

host::Label& childLabel(const host::ObjRef& parent, const std::string& name) {
  return parent->part(name).require<host::Label>();
}

host::Image& childImage(const host::ObjRef& parent, const std::string& name) {
  return parent->part(name).require<host::Image>();
}

void setChildActive(const host::ObjRef& parent, const std::string& name, bool active) {
  parent->part(name).setActive(active);
}
