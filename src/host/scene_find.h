// A component of the running scene found once and then kept: the scene is searched again
// only when the kept object is gone or belongs to another scene, not every frame.
#pragma once
#include "host/bindings.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/services.h"

namespace host {

template <class T>
class SceneFind {
 public:
  // The first T of the running scene, or null; anew says whether it had to be searched for.
  T* get(bool* anew = nullptr) {
    Scene* now = currentScene();
    if (SceneObject* o = kept_.get(); o && !o->destroyed() && o->scene() == now)
      if (T* c = o->getComponent<T>()) {
        if (anew) *anew = false;
        return c;
      }
    if (anew) *anew = true;
    T* found = now ? findInScene<T>() : nullptr;
    kept_ = found ? ObjRef(&found->object()) : ObjRef();
    return found;
  }

 private:
  ObjRef kept_;
};

}  // namespace host
