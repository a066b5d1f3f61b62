/*
 * Creates components by name and turns C++ types back into names for messages. Unknown names yield
 * null or false, and unknown types a fallback text.
 */
#include "host/component_registry.h"

#include <utility>

namespace host {

ComponentRegistry& ComponentRegistry::instance() {
  static ComponentRegistry r;
  return r;
}

// Passes itself along, since calling instance() again while its static is being constructed is
// undefined.
ComponentRegistry::ComponentRegistry() { registerHostComponents(*this); }

std::unique_ptr<Component> ComponentRegistry::make(const std::string& name) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return nullptr;
  return it->second.make();
}

bool ComponentRegistry::isGameType(const std::string& name) const {
  auto it = entries_.find(name);
  return it != entries_.end() && it->second.game_type;
}

std::string ComponentRegistry::nameOf(const std::type_info& type) const {
  auto it = names_.find(std::type_index(type));
  return it != names_.end() ? it->second : std::string("component ") + type.name();
}

}  // namespace host
