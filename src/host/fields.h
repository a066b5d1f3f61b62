// Named fields of a component, visited for templates (set from content) and the scenario dump.
// A component lists its fields once in describe(); bindings are references to scene objects.
#pragma once
#include <string>
#include <vector>

#include "host/object_handle.h"

namespace host {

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
  template <class T>
  void binding(const char* name, Ref<T>& value) {
    binding(name, value.handle());
  }
};

}  // namespace host
