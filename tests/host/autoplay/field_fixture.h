// A battlefield as the bot sees it, built by hand for its tests: enemies with objects of their
// own (so they can be told apart), the gunner, and damage numbers.
#pragma once
#include <memory>
#include <vector>

#include "host/autoplay/screen_view.h"
#include "host/scene_object.h"

namespace autoplay_test {

struct Field {
  std::vector<std::unique_ptr<host::SceneObject>> objects;

  host::ObjRef newObject() {
    objects.push_back(std::make_unique<host::SceneObject>("seen"));
    return host::ObjRef(objects.back().get());
  }
  host::SeenEnemy enemy(float x, float y, int kind = 0, bool boss = false) {
    host::SeenEnemy e;
    e.ref = newObject();
    e.x = x;
    e.y = y;
    e.kind = kind;
    e.boss = boss;
    return e;
  }
  // The number a hit on the enemy shows, as it comes up over it.
  host::SeenNumber hitOn(const host::SeenEnemy& e, int damage) { return {newObject(), e.x, e.y + 1.1f, damage}; }
};

inline host::SeenGunner gunnerAt(float x, float y, bool faces_right) {
  host::SeenGunner g;
  g.shown = true;
  g.x = x;
  g.y = y;
  g.faces_right = faces_right;
  return g;
}

}  // namespace autoplay_test
