// The battle controller while its scene object still exists. Game::share() keeps pointing at
// the last controller after its scene is gone; code that may run outside the battle scene
// (the scenario dump) asks here instead.
#pragma once

class Game;
namespace host {
class SceneObject;
}

// The controller of the running battle scene, or null when there is none.
Game* liveGame();
// Called by the controller as it is created: its object is the one to watch.
void trackLiveGame(host::SceneObject& controller_object);
