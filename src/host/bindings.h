// The game's entry points as data: button handlers by name (a button's content names its
// handler and index) and operations by name for the scenario runner's `call`.
#pragma once
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <map>
#include <tuple>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/fields.h"
#include "host/math.h"
#include "host/scene_object.h"

namespace host {

// The first component of type T in the current scene, depth first; null when none.
template <class T>
T* findInScene();
// The n-th live component of type T in the current scene (0 first, depth first), or null;
// count says how many there are.
template <class T>
T* nthInScene(size_t n, size_t& count);

class Handlers {
 public:
  using Fn = std::function<bool(SceneObject& button, int index)>;  // false: no target
  static Handlers& instance();

  // Binds a handler name to T::method, taking an int index or nothing. The target is the
  // nearest T on the button or its parents, else the first T in the scene.
  template <class T, class M>
  void add(const std::string& name, M method) {
    takes_index_[name] = std::is_invocable_v<M, T*, int>;
    entries_[name] = [method](SceneObject& button, int index) -> bool {
      T* target = button.getComponentInParents<T>();
      if (!target) target = findInScene<T>();
      if (!target) return false;
      if constexpr (std::is_invocable_v<M, T*, int>)
        (target->*method)(index);
      else
        (void)index, (target->*method)();
      return true;
    };
  }
  // Whether the handler reads its index (buttons of one that does not all match a press).
  bool takesIndex(const std::string& name) const {
    auto it = takes_index_.find(name);
    return it != takes_index_.end() && it->second;
  }
  // Whether a handler of this name is registered (content that names another is a dead control).
  bool has(const std::string& name) const { return entries_.count(name) != 0; }
  // Runs the handler bound to name; false when unknown or without a target. The press
  // listener hears every press of a known handler first, so a button answers even where its
  // handler does nothing.
  bool call(const std::string& name, SceneObject& button, int index) const;
  // The one listener of presses (taps, keys and scripts alike); a new one replaces it.
  void setPressListener(std::function<void()> listener) { press_listener_ = std::move(listener); }

 private:
  std::map<std::string, Fn> entries_;
  std::map<std::string, bool> takes_index_;
  std::function<void()> press_listener_;
};

// An operation's argument that completes a template's path: the operation makes an object
// from prefix followed by the number ("Pre/boss" and 1 make "Pre/boss1").
struct TemplateIndexArgument {
  size_t position;           // among the numbers, from 0
  std::string name;          // as messages call it: "index"
  std::string prefix;
};

// Operations callable by name with numeric arguments (a bool as 0 or 1, a position as three
// numbers). The target is the first component of the operation's class in the scene. Each
// number must fit its parameter (a whole number in range for an integer, 0 or 1 for a bool,
// within a float's range for a float); a template index must name a template that exists.
class Operations {
 public:
  using Fn = std::function<bool(const std::vector<double>& args, std::string& error)>;
  static Operations& instance();

  template <class T, class R, class... A>
  void add(const std::string& name, R (T::*method)(A...), std::vector<TemplateIndexArgument> template_indexes = {}) {
    entries_.push_back({name, [method, template_indexes](const std::vector<double>& args, std::string& error) -> bool {
      T* target = findInScene<T>();
      if (!target) {
        error = "no controller in this scene";
        return false;
      }
      return checkedInvoke(target, method, args, 0, template_indexes, error);
    }});
  }
  // An operation of one of many components (an enemy's): the first number picks the target,
  // the n-th live T in the scene (0 first, depth first); the rest are the method's arguments.
  // `what` names the targets in errors ("enemy").
  template <class T, class R, class... A>
  void addPicked(const std::string& name, const std::string& what, R (T::*method)(A...)) {
    entries_.push_back({name, [method, what](const std::vector<double>& args, std::string& error) -> bool {
      if (args.empty() || !(args[0] >= 0 && args[0] < 1e9 && args[0] == std::floor(args[0]))) {
        error = "takes the number of the " + what + " first (0, 1, ...)";
        return false;
      }
      size_t n = static_cast<size_t>(args[0]), count = 0;
      T* target = nthInScene<T>(n, count);
      if (!target) {
        error = "no " + what + " number " + std::to_string(n) + " in this scene (" + std::to_string(count) + " there)";
        return false;
      }
      return checkedInvoke(target, method, args, 1, {}, error);
    }});
  }
  // Calls every matching operation whose class is present; error says why none ran.
  bool call(const std::string& name, const std::vector<double>& args, std::string& error) const;

 private:
  template <class A>
  static constexpr size_t width() {
    return std::is_same_v<A, Vec3> ? 3 : 1;
  }
  // Whether the numbers of the next parameter, of type A, fit it; error names the first that
  // does not (counting from 1, as the script writes them).
  template <class A>
  static bool fits(const std::vector<double>& args, size_t& at, std::string& error) {
    using Element = std::conditional_t<std::is_same_v<A, Vec3>, float, A>;
    for (size_t end = at + width<A>(); at < end; ++at) {
      if (fitsNumber<Element>(args[at])) continue;
      error = "argument " + std::to_string(at + 1) + " must be " + kindOfNumber<Element>() + ", not " +
              shortNumber(args[at]);
      return false;
    }
    return true;
  }
  template <class E>
  static bool fitsNumber(double v) {
    if constexpr (std::is_same_v<E, bool>) {
      return v == 0 || v == 1;
    } else if constexpr (std::is_integral_v<E>) {
      return std::floor(v) == v && v >= static_cast<double>(std::numeric_limits<E>::min()) &&
             v <= static_cast<double>(std::numeric_limits<E>::max());
    } else {
      return std::fabs(v) <= static_cast<double>(std::numeric_limits<E>::max());
    }
  }
  template <class E>
  static std::string kindOfNumber() {
    if constexpr (std::is_same_v<E, bool>) {
      return "0 or 1";
    } else if constexpr (std::is_integral_v<E>) {
      return "a whole number from " + std::to_string(std::numeric_limits<E>::min()) + " to " +
             std::to_string(std::numeric_limits<E>::max());
    } else {
      return "a number of a float's size";
    }
  }
  // The number as a message shows it: the shortest text that reads back the same.
  static std::string shortNumber(double v);
  static bool templatesExist(const std::vector<TemplateIndexArgument>& indexes, const std::vector<double>& args,
                             std::string& error);
  template <class A>
  static A convert(const std::vector<double>& args, size_t& at) {
    if constexpr (std::is_same_v<A, Vec3>) {
      Vec3 v(static_cast<float>(args[at]), static_cast<float>(args[at + 1]), static_cast<float>(args[at + 2]));
      at += 3;
      return v;
    } else if constexpr (std::is_same_v<A, bool>) {
      return args[at++] != 0;
    } else {
      return static_cast<A>(args[at++]);
    }
  }
  // Calls the method with the numbers from `first` on, when their count and values fit it.
  template <class T, class R, class... A>
  static bool checkedInvoke(T* target, R (T::*method)(A...), const std::vector<double>& args, size_t first,
                            const std::vector<TemplateIndexArgument>& template_indexes, std::string& error) {
    constexpr size_t need = (width<std::decay_t<A>>() + ... + 0);
    if (args.size() != first + need) {
      error = "takes " + std::to_string(first + need) + " numbers, got " + std::to_string(args.size());
      return false;
    }
    size_t at = first;
    bool fit = (fits<std::decay_t<A>>(args, at, error) && ...);
    if (!fit || !templatesExist(template_indexes, args, error)) return false;
    at = first;
    invoke(target, method, args, at, std::index_sequence_for<A...>{});
    return true;
  }
  template <class T, class M, size_t... I>
  static void invoke(T* target, M method, const std::vector<double>& args, size_t& at,
                     std::index_sequence<I...>) {
    using Tuple = typename MethodArgs<M>::type;
    // Braced initialisation evaluates the conversions left to right.
    Tuple values{convert<std::tuple_element_t<I, Tuple>>(args, at)...};
    (target->*method)(std::get<I>(values)...);
  }
  template <class M>
  struct MethodArgs;
  template <class T, class R, class... A>
  struct MethodArgs<R (T::*)(A...)> {
    using type = std::tuple<std::decay_t<A>...>;
  };

  struct Entry {
    std::string name;
    Fn fn;
  };
  std::vector<Entry> entries_;
};

// What the scenario dump shows of the game's records: "game" and "main".
struct RecordDumps {
  static RecordDumps& instance();
  std::function<void(FieldVisitor&)> game;
  std::function<void(FieldVisitor&)> main;
};

}  // namespace host

#include "host/scene.h"
#include "host/services.h"

namespace host {
template <class T>
T* findInScene() {
  size_t count = 0;
  return nthInScene<T>(0, count);
}
template <class T>
T* nthInScene(size_t n, size_t& count) {
  count = 0;
  Scene* s = currentScene();
  if (!s) return nullptr;
  T* found = nullptr;
  s->forEachObject([&](SceneObject& o) {
    if (o.destroyed()) return;
    T* c = o.getComponent<T>();
    if (!c) return;
    if (count == n) found = c;
    ++count;
  });
  return found;
}
}  // namespace host
