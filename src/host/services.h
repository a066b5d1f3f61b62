// The game's door to the platform beyond its own components: the clock, random numbers, the
// saved store, the debug log, tweens, the screen, scene changes, object creation and settings.
#pragma once
#include <map>
#include <string>

#include "host/base/log.h"
#include "host/base/random.h"
#include "host/base/screen.h"
#include "host/base/time.h"
#include "host/math.h"
#include "host/store/key_value_store.h"
#include "host/tween/tweens.h"

namespace host {

class Scene;
class SceneObject;

// The running engine's services. Valid while an engine exists (from start-up to exit).
Clock& clock();
RandomSource& random();
DebugLog& debugLog();
KeyValueStore& store();
Tweens& tweens();
ScreenSize& screen();

// The running scene, or null between scenes.
Scene* currentScene();
// Replaces the running scene: at the end of the current frame when called from inside one
// (a button, a tick), at once between frames.
void loadScene(const std::string& name);
// Creates an object the game's way: an instance of the template at pos (no rotation unless
// given) made a child of parent without keeping its world placement, so pos is its local
// position. Its components' onCreate has run when this returns; onBegin comes before its
// first tick. A template that cannot be built is a content fault (ContentError).
SceneObject* instantiateUnder(SceneObject& parent, const std::string& template_path, Vec3 pos, float rotation = 0);

// A settings file of texts under assets/ ("config/ads.json": an object of key to text).
// A missing file gives an empty map; a malformed one, or a value that is not a text, is a
// content fault naming the file and the key.
std::map<std::string, std::string> loadTextSettings(const std::string& resource_path);

}  // namespace host
