/*
 * Sorts the scene's drawable objects into two lists. Walker goes depth first from the root's
 * children and files each object under world, with its depth, or under screen; collectDrawables
 * then orders the world list and strips the depths. The lists hold bare pointers into the scene,
 * so they must not outlive its objects.
 */
#include "host/backend/draw_list.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>

#include "host/anim/skeleton_player.h"
#include "host/component.h"
#include "host/input/joystick.h"
#include "host/math.h"
#include "host/scene.h"
#include "host/scene_object.h"
#include "host/ui/widgets.h"

namespace host {

namespace {

struct Walker {
  std::vector<std::pair<float, SceneObject*>> world;
  std::vector<SceneObject*> screen;

  void visit(SceneObject& obj, bool in_screen) {
    if (obj.destroyed() || !obj.active()) return;
    // Once an object is in screen space its whole subtree is, whatever the children say
    // themselves.
    in_screen = in_screen || obj.screenSpace();
    if (in_screen) {
      if (drawsSomething(obj) || obj.getComponent<Joystick>()) screen.push_back(&obj);
    } else if (drawsSomething(obj)) {
      world.push_back({obj.worldPosition().z, &obj});
    } else if (obj.getComponent<Joystick>()) {
      // The stick is drawn over the battlefield wherever its object sits.
      screen.push_back(&obj);
    }
    for (size_t i = 0; i < obj.children().size(); ++i) visit(*obj.children()[i], in_screen);
  }
};

}  // namespace

bool drawsSomething(const SceneObject& obj) {
  return obj.getComponent<SpriteRenderer>() || obj.getComponent<SkeletonPlayer>() || obj.getComponent<Label>() ||
         obj.getComponent<Image>() || obj.getComponent<Panel>();
}

DrawLists collectDrawables(const Scene& scene) {
  Walker walker;
  for (auto& top : scene.root().children()) walker.visit(*top, false);
  // Stable, so objects at equal z keep the order of the walk: depths 5, 1, 5 become 5, 5, 1 with
  // the first 5 still ahead.
  std::stable_sort(walker.world.begin(), walker.world.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  DrawLists lists;
  lists.world.reserve(walker.world.size());
  for (auto& [z, obj] : walker.world) lists.world.push_back(obj);
  lists.screen = std::move(walker.screen);
  return lists;
}

}  // namespace host
