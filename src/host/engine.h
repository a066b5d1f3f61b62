// The host engine: owns the running scene and every platform service, and runs frames:
// ad events, begins, fixed steps (ticks, physics, callbacks, sweep), frame ticks, animation,
// tweens, delayed destruction, then drawing. One engine exists at a time.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/ads/ad_network.h"
#include "host/audio/audio_source.h"
#include "host/base/log.h"
#include "host/base/random.h"
#include "host/base/screen.h"
#include "host/base/time.h"
#include "host/math.h"
#include "host/physics/physics_world.h"
#include "host/scene.h"
#include "host/services.h"
#include "host/store/key_value_store.h"
#include "host/tween/tweens.h"

namespace host {

class Backend;

class Engine {
 public:
  struct Options {
    std::string assets_dir;  // default: the source tree's assets/
    std::string save_dir;    // empty: an in-memory store
    uint64_t seed = 1;
    bool verbose = false;
  };
  explicit Engine(Options options);
  ~Engine();
  static Engine* current();

  // Scenes. loadScene replaces the running scene at once when called between frames, or at
  // the end of the current frame when called from inside one (a button, a tick).
  void loadScene(const std::string& name);
  Scene* scene() { return scene_.get(); }
  // Creates an instance of the template at pos (no rotation unless given) as a top-level
  // object of the scene; its components' onCreate has run when this returns.
  SceneObject* instantiate(const std::string& template_path, Vec3 pos, float rotation = 0);
  // Creating an object the game's way: an instance at pos (no rotation unless given) made a
  // child of parent without keeping its world placement, so pos is its local position.
  SceneObject* instantiateUnder(SceneObject& parent, const std::string& template_path, Vec3 pos,
                                float rotation = 0);

  // One frame of real_dt real seconds.
  void runFrame(double real_dt);
  // The button under a screen point (logical pixels, origin top left), topmost first.
  SceneObject* buttonAt(float x, float y);
  // Whether a modal panel (block_input) covers a screen point: a touch there is the panel's.
  bool inputBlockedAt(float x, float y);
  // Presses a button as a tap would: runs its handler. False when it has no handler target.
  bool press(SceneObject& button);
  // Told of every press that ran a handler, right after it ran, with the button's handler
  // name and index (the button itself may be gone by then). Empty: nobody is told.
  using PressObserver = std::function<void(const std::string& handler, int index)>;
  void setPressObserver(PressObserver observer) { press_observer_ = std::move(observer); }
  // Every active, visible button in the order they are drawn (last is topmost).
  std::vector<SceneObject*> visibleButtons();
  // The topmost active, visible button bound to handler with index (the index counts only
  // for a handler that reads one): the button a script's `press` means. Null when none.
  SceneObject* topmostButton(const std::string& handler, int index);
  // Whether a tap on the button's centre would reach it: no button or modal panel drawn
  // above it covers that point.
  bool tapReaches(SceneObject& button);

  // Services.
  Clock& clock() { return clock_; }
  RandomSource& random() { return random_; }
  DebugLog& log() { return log_; }
  KeyValueStore& store() { return store_; }
  PhysicsWorld& physics() { return *physics_; }
  Tweens& tweens() { return tweens_; }
  AdNetwork& ads() { return ads_; }
  ScreenSize& screen() { return screen_; }
  AudioDevice& audio();
  // Names of audio sources started since the last take (the scenario dump's "sounds").
  void noteSoundStarted(const std::string& source_name) { sounds_started_.push_back(source_name); }
  std::vector<std::string> takeSoundsStarted();
  void setBackend(Backend* b) { backend_ = b; }
  Backend* backend() { return backend_; }
  const std::string& assetsDir() const { return options_.assets_dir; }
  std::string assetPath(const std::string& relative) const { return options_.assets_dir + "/" + relative; }
  Vec3 cameraCentre() const { return camera_; }


 private:
  // Attaches and creates every component in a new tree, and queues them for onBegin.
  void bringToLife(SceneObject& top);
  void fixedStep();
  void runPendingBegins();
  void deliverPhysicsEvents();
  // Frees the destroyed objects, after their areas' partners have heard them leave.
  void sweepDestroyed();
  void applyPendingScene();

  Options options_;
  Clock clock_;
  RandomSource random_;
  DebugLog log_;
  KeyValueStore store_;
  std::unique_ptr<PhysicsWorld> physics_;
  Tweens tweens_;
  AdNetwork ads_;
  ScreenSize screen_;
  std::unique_ptr<AudioDevice> silent_audio_;
  Backend* backend_ = nullptr;
  std::unique_ptr<Scene> scene_;
  std::string pending_scene_;
  std::vector<std::pair<ObjRef, Component*>> pending_begin_;  // made, to begin in the next pass
  std::vector<std::pair<ObjRef, Component*>> waiting_begin_;  // made on objects not shown yet
  uint64_t shown_at_last_begins_ = 0;
  std::vector<std::string> sounds_started_;
  PressObserver press_observer_;
  std::vector<PhysicsEvent> events_;       // being delivered
  std::vector<SceneObject*> destroyed_;    // about to be freed
  Vec3 camera_{0, -0.8f, 0};
  bool inside_frame_ = false;
};

// The running engine, for the host itself (the game reaches it through host/services.h).
Engine& engine();

}  // namespace host
