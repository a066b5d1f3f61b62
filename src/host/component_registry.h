// Component types by name, so content files can name the components of an object.
// The host registers its own parts; the game registers its classes at start-up.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "host/component.h"

namespace host {

class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  static ComponentRegistry& instance();

  // game_type marks the game's own classes: the dump lists their fields under "components".
  template <class T>
  void add(const std::string& name, bool game_type) {
    entries_[name] = {[]() -> std::unique_ptr<Component> {
                        auto c = std::make_unique<T>();
                        c->callbacks = callbacksOf<T>();
                        return c;
                      },
                      game_type};
    names_[std::type_index(typeid(T))] = name;
  }
  std::unique_ptr<Component> make(const std::string& name) const;  // null for unknown names
  bool isGameType(const std::string& name) const;
  // The content name of a registered component type ("Label"), for messages.
  std::string nameOf(const std::type_info& type) const;

 private:
  ComponentRegistry();
  struct Entry {
    Factory make;
    bool game_type = false;
  };
  std::map<std::string, Entry> entries_;
  std::map<std::type_index, std::string> names_;
};

// Registers the host's own component types and their button handlers (called by the
// registry on first use).
void registerHostComponents(ComponentRegistry& r);

}  // namespace host
