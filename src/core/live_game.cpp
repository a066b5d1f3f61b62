#include "core/live_game.h"

#include "core/game.h"
#include "host/object_handle.h"
#include "host/scene_object.h"

namespace {

// The object that carries the running controller; empty or gone outside the battle scene.
host::ObjRef g_controller_object;

}  // namespace

void trackLiveGame(host::SceneObject& controller_object) { g_controller_object = host::ObjRef(&controller_object); }

Game* liveGame() { return g_controller_object ? Game::share() : nullptr; }

