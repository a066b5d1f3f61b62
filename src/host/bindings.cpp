#include "host/bindings.h"

namespace host {

Handlers& Handlers::instance() {
  static Handlers h;
  return h;
}

bool Handlers::call(const std::string& name, SceneObject& button, int index) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return false;
  if (press_listener_) press_listener_();
  return it->second(button, index);
}

Operations& Operations::instance() {
  static Operations o;
  return o;
}

bool Operations::call(const std::string& name, const std::vector<double>& args, std::string& error) const {
  error = "unknown operation \"" + name + "\"";
  for (auto& e : entries_) {
    if (e.name != name) continue;
    std::string why;
    if (e.fn(args, why)) return true;
    error = name + ": " + why;
  }
  return false;
}

RecordDumps& RecordDumps::instance() {
  static RecordDumps r;
  return r;
}

}  // namespace host
