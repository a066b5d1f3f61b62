// Object templates and scenes from JSON content: builds object trees with their components,
// field values and bindings. Every fault names the file and the place in it.
#pragma once
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "host/content_error.h"
#include "host/scene_object.h"

namespace host {

class Scene;

class Templates {
 public:
  static Templates& instance();
  void setAssetsDir(const std::string& dir);

  // The parsed file of a template path ("Pre/enemy0" -> <assets>/Pre/enemy0.json), cached.
  const nlohmann::json& templateDocument(const std::string& path);
  // Builds a template's tree with fields set and bindings resolved; no lifecycle has run.
  std::unique_ptr<SceneObject> buildTemplate(const std::string& path);
  // Builds a scene file's top-level objects under root (<assets>/scenes/<name>.json).
  // Returns the camera centre written in the file (default (0, -0.8)).
  void buildScene(const std::string& name, SceneObject& root, float& camera_x, float& camera_y);
  // Builds a template's tree as buildTemplate does, to check it, and forgets the "~/..."
  // bindings it would resolve once placed in a scene.
  std::unique_ptr<SceneObject> buildDetached(const std::string& path);
  // Resolves the "~/..." bindings of the templates built since the last call against the
  // scene's root. Throws ContentError for a path that leads nowhere.
  void resolveSceneBindings(SceneObject& scene_root);
  // Whether a sprite resource exists (<assets>/<path>.svg or .png).
  bool spriteExists(const std::string& path) const;
  std::string spriteFile(const std::string& path) const;  // empty when missing
  void clearCache();

 private:
  Templates();
  ~Templates();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Resource checks used by components' missingResource().
bool spriteResourceExists(const std::string& path);
// "sprite \"<path>\"" when a named sprite does not exist, else empty (no sprite is fine).
std::string missingSprite(const std::string& sprite);
bool assetFileExists(const std::string& relative);
// The content file an object comes from: the template it or its nearest parent was made
// from, else its scene's file. For messages about content faults.
std::string contentFileOf(const SceneObject& object);

}  // namespace host
