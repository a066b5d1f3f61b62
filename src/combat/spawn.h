// Creating run-time objects: an instance of a template at a position relative to a parent
// layer (the depth layer, a dialog layer or an enemy), its onCreate already run.
#pragma once
#include <string>

#include "host/engine.h"
#include "host/scene_object.h"

// Instantiates template_path and moves it under parent so that pos is its local position.
inline host::SceneObject* spawnUnder(host::SceneObject& parent, const std::string& template_path, host::Vec3 pos,
                                     float rotation = 0) {
  host::SceneObject* obj = host::engine().instantiate(template_path, pos, rotation);
  obj->setParent(&parent, false);
  return obj;
}
