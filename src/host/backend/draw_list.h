// Which objects are drawn, in which order: world objects sorted by depth (larger z first, so
// a smaller z ends up in front; ties keep tree order), then the screen-space interface in tree
// order (later on top). Inactive and destroyed objects, and everything below them, are skipped.
#pragma once
#include <vector>

namespace host {

class Scene;
class SceneObject;

struct DrawLists {
  std::vector<SceneObject*> world;   // back to front
  std::vector<SceneObject*> screen;  // back to front
};

// Whether the object carries anything the renderer draws.
bool drawsSomething(const SceneObject& obj);

DrawLists collectDrawables(const Scene& scene);

}  // namespace host
