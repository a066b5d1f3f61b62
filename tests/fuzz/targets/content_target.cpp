// Any bytes as an object template and as a scene file, made the game's way and run for a few
// frames: they play, or are refused with a content fault (ContentError) and nothing else.
#include <exception>
#include <functional>
#include <string>

#include "fuzz/targets/fuzz_check.h"
#include "fuzz/targets/fuzz_targets.h"
#include "fuzz/targets/fuzz_world.h"
#include "host/content_error.h"
#include "host/engine.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/scene.h"
#include "host/templates.h"

namespace {

// Runs a load; only a content fault with a message may come out of it.
void loadRefusingOnlyAsContent(const std::function<void()>& load) {
  try {
    load();
  } catch (const host::ContentError& e) {
    fuzzRequire(e.what()[0] != '\0', "a content fault says what is wrong");
  } catch (const std::exception& e) {
    fuzzRequire(false, std::string("a load failed with something other than a content fault: ") + e.what());
  }
}

}  // namespace

int fuzzContent(const uint8_t* data, size_t size) {
  FuzzWorld& world = FuzzWorld::get();
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  world.writeAsset("Pre/fuzz.json", bytes);
  world.writeAsset("scenes/Fuzz.json", bytes);
  host::Templates::instance().clearCache();
  host::Engine& engine = world.engine();
  loadRefusingOnlyAsContent([&] {
    if (!engine.scene() || engine.scene()->name() != "Main") engine.loadScene("Main");
    host::ObjRef made(engine.instantiate("Pre/fuzz", {0, 0, 0}));
    for (int i = 0; i < 3; ++i) engine.runFrame(1.0 / 60);
    if (made) made->destroy();  // it may have ended itself
    engine.runFrame(1.0 / 60);
  });
  loadRefusingOnlyAsContent([&] {
    engine.loadScene("Fuzz");
    for (int i = 0; i < 3; ++i) engine.runFrame(1.0 / 60);
  });
  return 0;
}
