// Any bytes as an object template and as a scene file, built with the game's components:
// built, or refused with a content fault (ContentError) and nothing else.
#include <exception>
#include <functional>
#include <string>

#include "fuzz/targets/fuzz_check.h"
#include "fuzz/targets/fuzz_targets.h"
#include "fuzz/targets/fuzz_world.h"
#include "host/content_error.h"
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
  host::Templates& templates = host::Templates::instance();
  templates.clearCache();
  loadRefusingOnlyAsContent([&] {
    host::Scene scene("Fuzz");
    scene.root().addChild(templates.buildTemplate("Pre/fuzz"));
    templates.resolveSceneBindings(scene.root());
  });
  loadRefusingOnlyAsContent([&] {
    host::Scene scene("Fuzz");
    float camera_x = 0, camera_y = 0;
    templates.buildScene("Fuzz", scene.root(), camera_x, camera_y);
    templates.resolveSceneBindings(scene.root());
  });
  return 0;
}
