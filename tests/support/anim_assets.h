// The small assets folder the animation tests run on: the "dancer" skeleton with two sprites,
// its template "Pre/dancer" and the empty scene "Empty".
#pragma once
#include "host/engine.h"

inline host::Engine::Options danceAssets() {
  host::Engine::Options options;
  options.assets_dir = NIGHTWALL_TEST_DATA "/anim";
  return options;
}
