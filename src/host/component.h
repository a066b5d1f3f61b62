// The base of everything that sits on a scene object: the game's classes and the host's parts
// (rigid bodies, areas, sprites, labels...). The host calls the lifecycle in a fixed order.
#pragma once
#include <string>

#include "host/fields.h"

namespace host {

class SceneObject;

class Component {
 public:
  virtual ~Component() = default;

  // Lifecycle. onCreate runs while the object is being created (template fields are set);
  // onBegin before the object's first tick (one made during a fixed tick begins before that
  // step's physics, so it hears the areas it is made inside of); fixedTick every 0.02 s of
  // game time (not while the time scale is 0); frameTick every rendered frame. Area and
  // contact callbacks are delivered after the physics step that found them, after that
  // step's fixed ticks.
  virtual void onCreate() {}
  virtual void onBegin() {}
  virtual void fixedTick() {}
  virtual void frameTick() {}
  virtual void onAreaEnter(SceneObject& /*other*/) {}
  virtual void onAreaStay(SceneObject& /*other*/) {}
  virtual void onAreaExit(SceneObject& /*other*/) {}
  virtual void onBodyContact(SceneObject& /*other*/) {}

  // Fields by name, for content and the dump.
  virtual void describe(FieldVisitor& /*v*/) {}
  // Called once after the object tree is built and bindings are resolved, before onCreate.
  virtual void onAttached() {}
  // Called when the object is destroyed (before it is freed).
  virtual void onDestroyed() {}
  // A resource this component names that does not exist ("sprite game/x"), or empty.
  virtual std::string missingResource() const { return {}; }

  const std::string& typeName() const { return type_name_; }
  SceneObject& object() const { return *object_; }

  // Set by the host when the component is added.
  void attach(SceneObject* obj, std::string type_name) {
    object_ = obj;
    type_name_ = std::move(type_name);
  }
  bool begun = false;
  bool created = false;

 private:
  SceneObject* object_ = nullptr;
  std::string type_name_;
};

}  // namespace host
