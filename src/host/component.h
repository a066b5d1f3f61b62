// The base of everything that sits on a scene object: the game's classes and the host's parts
// (rigid bodies, areas, sprites, labels...). The host calls the lifecycle in a fixed order.
#pragma once
#include <string>
#include <type_traits>

#include "host/fields.h"

namespace host {

class SceneObject;

// Which of the lifecycle calls that the host makes over and over a component class has of its
// own. The host keeps only those components in its lists of ticks and callbacks; one whose
// class is not known (made without its type) is called for everything.
struct Callbacks {
  bool fixed_tick = true, frame_tick = true;
  bool area_enter = true, area_stay = true, area_exit = true, body_contact = true;

  static constexpr Callbacks none() { return {false, false, false, false, false, false}; }
  Callbacks& operator|=(const Callbacks& o) {
    fixed_tick |= o.fixed_tick;
    frame_tick |= o.frame_tick;
    area_enter |= o.area_enter;
    area_stay |= o.area_stay;
    area_exit |= o.area_exit;
    body_contact |= o.body_contact;
    return *this;
  }
};
template <class T>
constexpr Callbacks callbacksOf();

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
  Callbacks callbacks;  // set by the host when it makes the component (callbacksOf<T>)

 private:
  SceneObject* object_ = nullptr;
  std::string type_name_;
};

namespace detail {
// Whether T declares (or inherits from a class between it and Component) its own version of a
// member: &T::m then names that class's function rather than Component's. A member that is not
// accessible counts as its own, so the host keeps calling it.
#define NIGHTWALL_OWN_CALLBACK(member)                                                              \
  template <class T, class = void>                                                                 \
  struct own_##member : std::true_type {};                                                         \
  template <class T>                                                                               \
  struct own_##member<T, std::void_t<decltype(&T::member)>>                                        \
      : std::bool_constant<!std::is_same_v<decltype(&T::member), decltype(&Component::member)>> {};
NIGHTWALL_OWN_CALLBACK(fixedTick)
NIGHTWALL_OWN_CALLBACK(frameTick)
NIGHTWALL_OWN_CALLBACK(onAreaEnter)
NIGHTWALL_OWN_CALLBACK(onAreaStay)
NIGHTWALL_OWN_CALLBACK(onAreaExit)
NIGHTWALL_OWN_CALLBACK(onBodyContact)
#undef NIGHTWALL_OWN_CALLBACK
}  // namespace detail

template <class T>
constexpr Callbacks callbacksOf() {
  static_assert(std::is_base_of_v<Component, T>, "callbacks of a component class");
  return {detail::own_fixedTick<T>::value,  detail::own_frameTick<T>::value,  detail::own_onAreaEnter<T>::value,
          detail::own_onAreaStay<T>::value, detail::own_onAreaExit<T>::value, detail::own_onBodyContact<T>::value};
}

}  // namespace host
