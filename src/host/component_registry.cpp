#include "host/component_registry.h"

namespace host {

ComponentRegistry& ComponentRegistry::instance() {
  static ComponentRegistry r;
  return r;
}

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

}  // namespace host
