// Named fields of a component, visited for templates (set from content) and the scenario dump.
// A component lists its fields once in describe(); bindings are references to scene objects.
#pragma once
#include <string>
#include <vector>

#include <typeinfo>

#include "host/object_handle.h"

namespace host {

// What a binding asks of the content: a component of the bound type on the object it names
// (for a Ref<Label>), and whether the content may leave it out.
struct BindingNeed {
  bool (*has)(const SceneObject& object) = nullptr;  // null: any object will do
  const std::type_info* type = nullptr;
  bool required = false;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void field(const char* name, int& value) = 0;
  virtual void field(const char* name, float& value) = 0;
  virtual void field(const char* name, double& value) = 0;
  virtual void field(const char* name, bool& value) = 0;
  virtual void field(const char* name, std::string& value) = 0;
  virtual void field(const char* name, std::vector<int>& value) = 0;
  virtual void field(const char* name, std::vector<float>& value) = 0;
  virtual void field(const char* name, std::vector<std::string>& value) = 0;
  // A reference to a scene object, written in content as a path (see the content guide).
  virtual void binding(const char* name, ObjRef& value) = 0;
  // A reference to an object that must carry a component of one type (a Ref<Label>).
  virtual void binding(const char* name, ObjRef& value, const BindingNeed& need) {
    (void)need;
    binding(name, value);
  }
  template <class R>
  auto binding(const char* name, R& component_ref) -> decltype(component_ref.handle(), void()) {
    binding(name, component_ref.handle(), R::need());
  }
  // A binding the content must set (a controller's scene bindings): leaving it out is a fault.
  void requiredBinding(const char* name, ObjRef& value) { binding(name, value, BindingNeed{nullptr, nullptr, true}); }
  template <class R>
  auto requiredBinding(const char* name, R& component_ref) -> decltype(component_ref.handle(), void()) {
    BindingNeed need = R::need();
    need.required = true;
    binding(name, component_ref.handle(), need);
  }
};

}  // namespace host
