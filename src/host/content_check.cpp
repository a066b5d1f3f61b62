/*
 * Builds each scene and template into a temporary object tree, walks it for buttons whose handler
 * nobody registered, then loads the skeletons and looks up the declared sprites. ContentNeeds
 * holds two shared name sets that other code fills and checkReachableContent reads, so
 * declarations and handler registration must come before the check. An engine must already exist,
 * because the assets folder comes from it.
 */
#include "host/content_check.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "host/anim/skeleton_data.h"
#include "host/bindings.h"
#include "host/content_error.h"
#include "host/engine.h"
#include "host/scene_object.h"
#include "host/templates.h"
#include "host/ui/widgets.h"

namespace host {

namespace fs = std::filesystem;

ContentNeeds& ContentNeeds::instance() {
  static ContentNeeds needs;
  return needs;
}

// With prefix "Pre/enemy" and count 3 this adds "Pre/enemy0", "Pre/enemy1" and "Pre/enemy2". A
// zero or negative count adds nothing, and the set absorbs repeats.
void ContentNeeds::templateFamily(const std::string& prefix, int count) {
  for (int i = 0; i < count; ++i) templates_.insert(prefix + std::to_string(i));
}

void ContentNeeds::spriteFamily(const std::string& prefix, int count) {
  for (int i = 0; i < count; ++i) sprites_.insert(prefix + std::to_string(i));
}

namespace {

// The names (without ".json") of the JSON files of one assets folder, sorted.
std::vector<std::string> jsonFilesIn(const std::string& assets, const std::string& folder) {
  std::vector<std::string> names;
  // With an error code the iterator does not throw on a folder that can't be opened; the list is
  // then simply empty.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(assets) / folder, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Every button under root must call a handler some code registered. `file` is the content
// file of the objects that come from no template.
void checkHandlers(const SceneObject& root, const std::string& file) {
  auto visit = [&](const SceneObject& o, auto& self) -> void {
    if (const Button* button = o.getComponent<Button>()) {
      if (!Handlers::instance().has(button->handler)) {
        bool templated = false;
        // One ancestor with a template path is enough: the button then came from that template's
        // file, so the message must not blame the file passed in.
        for (const SceneObject* p = &o; p && !templated; p = p->parent()) templated = !p->templatePath().empty();
        throw ContentError((templated ? contentFileOf(o) : file) + ": " + o.path() + ": Button: no code answers the handler \"" +
                           button->handler + "\"");
      }
    }
    for (const auto& child : o.children()) self(*child, self);
  };
  visit(root, visit);
}

}  // namespace

void checkReachableContent() {
  Templates& templates = Templates::instance();
  const std::string& assets = engine().assetsDir();
  for (const std::string& scene : jsonFilesIn(assets, "scenes")) {
    SceneObject root("check:" + scene);
    float camera_x = 0, camera_y = 0;
    templates.buildScene(scene, root, camera_x, camera_y);
    checkHandlers(root, assets + "/scenes/" + scene + ".json");
  }
  // A copy, so the files found under Pre/ join the set without changing what the game declared,
  // and a path both declared and found is built once.
  std::set<std::string> template_paths = ContentNeeds::instance().templatePaths();
  for (const std::string& name : jsonFilesIn(assets, "Pre")) template_paths.insert("Pre/" + name);
  for (const std::string& path : template_paths)
    checkHandlers(*templates.buildDetached(path), assets + "/" + path + ".json");
  for (const std::string& name : jsonFilesIn(assets, "anim")) SkeletonData::load("anim/" + name);
  for (const std::string& sprite : ContentNeeds::instance().spritePaths())
    if (!spriteResourceExists(sprite))
      throw ContentError("sprite \"" + sprite + "\" that the game shows has no .svg or .png file under " + assets);
}

}  // namespace host
