/*
 * Runs the game loop around one scene: runFrame feeds real time to the clock, takes the fixed
 * steps that are due, then runs frame ticks, animation, tweens and the sweep of destroyed objects.
 * New trees pass through bringToLife, which queues their components until runPendingBegins starts
 * them. Destroyed objects stay in memory until sweepDestroyed, and a scene change asked for during
 * a frame waits until its end, so pointers used within a step stay valid. The free functions at
 * the top forward to the single engine held in g_engine.
 */
#include "host/engine.h"

#include <cmath>
#include <iostream>

#include "host/anim/skeleton_player.h"
#include "host/backend/backend.h"
#include "host/bindings.h"
#include "host/backend/screen_mapping.h"
#include "host/base/silent_audio.h"
#include "host/templates.h"
#include "host/ui/widgets.h"

namespace host {

namespace {
Engine* g_engine = nullptr;

// Visits a parent before its children. The child count is read again on each turn, so children
// that fn appends are visited too.
void forEachInTree(SceneObject& o, const std::function<void(SceneObject&)>& fn) {
  fn(o);
  for (size_t i = 0; i < o.children().size(); ++i) forEachInTree(*o.children()[i], fn);
}
}  // namespace

Engine* Engine::current() { return g_engine; }
Engine& engine() {
  assert(g_engine && "no engine is running");
  return *g_engine;
}
Scene* currentScene() { return g_engine ? g_engine->scene() : nullptr; }
Clock& clock() { return engine().clock(); }
RandomSource& random() { return engine().random(); }
DebugLog& debugLog() { return engine().log(); }
KeyValueStore& store() { return engine().store(); }
Tweens& tweens() { return engine().tweens(); }
ScreenSize& screen() { return engine().screen(); }
void loadScene(const std::string& name) { engine().loadScene(name); }
SceneObject* instantiateUnder(SceneObject& parent, const std::string& template_path, Vec3 pos, float rotation) {
  return engine().instantiateUnder(parent, template_path, pos, rotation);
}

Engine::Engine(Options options) : options_(std::move(options)), random_(options_.seed) {
  assert(!g_engine && "one engine at a time");
  g_engine = this;
  // The default folder must be filled in before Templates and assetPath below read it.
  if (options_.assets_dir.empty()) options_.assets_dir = NIGHTWALL_ASSETS;
  Templates::instance().setAssetsDir(options_.assets_dir);
  log_.setVerbose(options_.verbose);
  physics_ = std::make_unique<PhysicsWorld>();
  physics_->loadLayers(assetPath("physics_layers.json"));
  silent_audio_ = std::make_unique<SilentAudio>();
  std::string note = store_.open(options_.save_dir);
  if (!note.empty()) {
    std::cerr << "nightwall: " << note << "\n";
    log_.write(note);
  }
}

Engine::~Engine() {
  // The scene goes first, while the physics world, tweens and g_engine still exist for whatever
  // its components do as they are torn down.
  scene_.reset();
  tweens_.clear();
  physics_->clear();
  g_engine = nullptr;
}

// The backend is borrowed, not owned; without one, callers get the silent device and need no null
// check.
AudioDevice& Engine::audio() { return backend_ ? backend_->audio() : *silent_audio_; }

std::vector<std::string> Engine::takeSoundsStarted() {
  std::vector<std::string> out;
  out.swap(sounds_started_);
  return out;
}

void Engine::loadScene(const std::string& name) {
  // Only the name is kept, so if several loads are asked for in one frame the last one wins.
  if (inside_frame_) {
    pending_scene_ = name;
    return;
  }
  // Build the new scene first: a broken scene file leaves the running one as it was.
  auto fresh = std::make_unique<Scene>(name);
  float cx = 0, cy = -0.8f;
  Templates::instance().buildScene(name, fresh->root(), cx, cy);

  // Then the old scene goes, with everything in it.
  scene_.reset();
  tweens_.clear();
  physics_->clear();
  // Both queues hold raw component pointers into the scene just freed, so they are emptied before
  // the new scene queues its own.
  pending_begin_.clear();
  waiting_begin_.clear();
  ads_.setNow(clock_.realSinceStart());
  camera_ = {cx, cy, 0};
  setScreenFrame(camera_, 0.01f);
  scene_ = std::move(fresh);
  scene_->root().setSceneTree(scene_.get());

  bringToLife(scene_->root());
}

void Engine::applyPendingScene() {
  if (pending_scene_.empty()) return;
  std::string name;
  // The swap empties the pending name before loading. A load that throws is therefore not tried
  // again on the next frame, and a leftover name would keep runFrame from ticking.
  name.swap(pending_scene_);
  loadScene(name);
}

SceneObject* Engine::instantiate(const std::string& template_path, Vec3 pos, float rotation) {
  assert(scene_ && "instantiate needs a scene");
  std::unique_ptr<SceneObject> tree = Templates::instance().buildTemplate(template_path);
  Templates::instance().resolveSceneBindings(scene_->root());
  tree->setLocalPosition(pos);
  tree->setLocalRotation(rotation);
  SceneObject* obj = tree.get();
  scene_->root().addChild(std::move(tree));
  bringToLife(*obj);
  return obj;
}

SceneObject* Engine::instantiateUnder(SceneObject& parent, const std::string& template_path, Vec3 pos,
                                      float rotation) {
  // The new object's onCreate runs while it is still a top-level object of the scene; it moves
  // under parent only afterwards, so onCreate can't rely on the final parent.
  SceneObject* obj = instantiate(template_path, pos, rotation);
  obj->setParent(&parent, false);
  return obj;
}

void Engine::bringToLife(SceneObject& top) {
  // Every component is attached (physics joins) before any onCreate runs, and every
  // onCreate before any onBegin, which waits for the next pass before a tick.
  std::vector<std::pair<ObjRef, Component*>> all;
  // Each raw component pointer travels with a handle to its object. The handle turns null when the
  // object is freed, so it must be tested before the component is touched.
  forEachInTree(top, [&](SceneObject& o) {
    for (auto& c : o.components()) all.push_back({ObjRef(&o), c.get()});
  });
  for (auto& [ref, c] : all) c->onAttached();
  for (auto& [ref, c] : all)
    if (ref && !ref->destroyed() && !c->created) {
      c->created = true;
      c->onCreate();
    }
  pending_begin_.insert(pending_begin_.end(), all.begin(), all.end());
}

void Engine::runPendingBegins() {
  // Components waiting for their objects to be shown are looked at again only once something
  // has been shown; they are older than the pending ones and keep their turn before them.
  if (scene_ && scene_->shownCount() != shown_at_last_begins_ && !waiting_begin_.empty()) {
    pending_begin_.insert(pending_begin_.begin(), waiting_begin_.begin(), waiting_begin_.end());
    waiting_begin_.clear();
  }
  // onBegin may create objects, which join the end of the list and begin in this pass too.
  std::vector<std::pair<ObjRef, Component*>> waiting;
  for (size_t i = 0; i < pending_begin_.size(); ++i) {
    // The entry is copied, not referenced: onBegin may create objects, which grows this vector and
    // can move its storage.
    auto [ref, c] = pending_begin_[i];
    SceneObject* o = ref.get();
    // The handle is checked first because c is dangling once its object has been freed. The begun
    // flag keeps a component queued twice from beginning twice.
    if (!o || o->destroyed() || c->begun) continue;
    if (!o->activeInHierarchy()) {
      waiting.push_back({ref, c});
      continue;
    }
    c->begun = true;
    c->onBegin();
    scene_->componentBegun(*o, *c);
  }
  pending_begin_.clear();
  waiting_begin_.insert(waiting_begin_.end(), waiting.begin(), waiting.end());
  if (!scene_) return;
  shown_at_last_begins_ = scene_->shownCount();
  scene_->settleLists();
}

void Engine::fixedStep() {
  runPendingBegins();
  scene_->fixedTicks().forEach([](Component& c) { c.fixedTick(); });
  // What the ticks made takes part in this step: it must have begun to hear its first overlaps.
  runPendingBegins();
  physics_->step(Clock::kFixedStep);
  deliverPhysicsEvents();
  sweepDestroyed();
}

void Engine::sweepDestroyed() {
  // Each round lets the partners of destroyed objects hear their exits before anything is freed.
  // Whatever is still marked destroyed after the fourth round is swept without a further round.
  if (!scene_) return;
  // An exit may destroy more objects; a few rounds settle any chain the game makes.
  for (int round = 0; round < 4 && scene_->hasDestroyed(); ++round) {
    scene_->collectDestroyed(destroyed_);
    if (!physics_->endOverlapsOfDestroyed(destroyed_)) break;
    deliverPhysicsEvents();
  }
  scene_->sweepDestroyed();
  scene_->settleLists();
}

void Engine::deliverPhysicsEvents() {
  physics_->takeEvents(events_);
  for (const PhysicsEvent& ev : events_) {
    if (!ev.heard) continue;
    SceneObject* receiver = ev.receiver.get();
    if (!receiver || !heardBy(receiver->listening(), ev.kind)) continue;
    SceneObject* other = ev.other.get();
    // Only the receiver is tested for being destroyed. The other object may be, since that is how
    // a partner hears an exit from something about to be freed.
    if (!other || receiver->destroyed() || !receiver->activeInHierarchy()) continue;
    // The count is taken before the callbacks, so a component added by one of them does not hear
    // this event; the second bound covers a list that shrinks meanwhile.
    size_t n = receiver->components().size();
    for (size_t i = 0; i < n && i < receiver->components().size(); ++i) {
      if (receiver->destroyed()) break;
      Component* c = receiver->components()[i].get();
      if (!c->begun || !heardBy(c->callbacks, ev.kind)) continue;
      switch (ev.kind) {
        case PhysicsEvent::Kind::AreaEnter: c->onAreaEnter(*other); break;
        case PhysicsEvent::Kind::AreaStay: c->onAreaStay(*other); break;
        case PhysicsEvent::Kind::AreaExit: c->onAreaExit(*other); break;
        case PhysicsEvent::Kind::BodyContact: c->onBodyContact(*other); break;
      }
    }
  }
}

void Engine::runFrame(double real_dt) {
  inside_frame_ = true;
  double fed = clock_.beginFrame(real_dt);
  ads_.deliver(clock_.realSinceStart());
  runPendingBegins();
  while (scene_ && pending_scene_.empty() && clock_.takeFixedStep()) fixedStep();
  if (pending_scene_.empty() && scene_) {
    runPendingBegins();
    scene_->frameTicks().forEach([](Component& c) { c.frameTick(); });
    // With 0.02 s fed and a time scale of 0.5, game_dt is 0.01. At scale 0 the frame ticks above
    // still run, but skeletons, tweens and delayed destroys stand still.
    float game_dt = static_cast<float>(fed) * clock_.timeScale();
    if (game_dt > 0) {
      scene_->skeletons().forEach([&](Component& c) { static_cast<SkeletonPlayer&>(c).advance(game_dt); });
      tweens_.advance(game_dt);
      scene_->tickDelayedDestroys(game_dt);
    }
    sweepDestroyed();
  }
  // This must be cleared before applyPendingScene, or loadScene would just store the name again.
  inside_frame_ = false;
  applyPendingScene();
}

std::vector<SceneObject*> Engine::visibleButtons() {
  std::vector<SceneObject*> out;
  if (!scene_) return out;
  scene_->forEachObject([&](SceneObject& o) {
    if (!o.destroyed() && o.getComponent<Button>() && o.activeInHierarchy()) out.push_back(&o);
  });
  return out;
}

namespace {
// Whether a screen point (logical pixels) falls on an object's rectangle of the given size.
bool hits(const SceneObject& o, const std::vector<float>& size, float px, float py, Vec3 cam) {
  if (size.size() < 2) return false;
  Vec3 wp = o.worldPosition();
  Vec3 ws = o.worldScale();
  // Undoes the screen mapping: (640, 360) is the camera centre, 100 pixels make one world unit,
  // and y flips. The point (740, 260) lies one unit right of the camera and one above it.
  float wx = cam.x + (px - 640.0f) / 100.0f;
  float wy = cam.y + (360.0f - py) / 100.0f;
  // The absolute value keeps mirrored objects touchable: width 2 at scale -1 still gives a half
  // width of 1.
  float hw = std::fabs(size[0] * ws.x) / 2, hh = std::fabs(size[1] * ws.y) / 2;
  return std::fabs(wx - wp.x) <= hw && std::fabs(wy - wp.y) <= hh;
}
}  // namespace

SceneObject* Engine::buttonAt(float x, float y) {
  if (!scene_) return nullptr;
  // Screen-space parts in draw order; the last one under the point wins.
  std::vector<SceneObject*> ui;
  scene_->forEachObject([&](SceneObject& o) {
    if (o.destroyed() || !o.inScreenSpace() || !o.activeInHierarchy()) return;
    if (o.getComponent<Button>() || o.getComponent<Panel>()) ui.push_back(&o);
  });
  for (auto it = ui.rbegin(); it != ui.rend(); ++it) {
    SceneObject* o = *it;
    if (auto* b = o->getComponent<Button>(); b && hits(*o, b->size, x, y, camera_)) return o;
    // A blocking panel ends the search, which hides the buttons drawn before it. Those drawn after
    // it were already tried.
    if (auto* p = o->getComponent<Panel>(); p && p->block_input && hits(*o, p->size, x, y, camera_)) return nullptr;
  }
  return nullptr;
}

bool Engine::inputBlockedAt(float x, float y) {
  if (!scene_) return false;
  bool blocked = false;
  scene_->forEachObject([&](SceneObject& o) {
    // Draw order plays no part here, unlike in buttonAt: a blocking panel counts even when a
    // button is drawn over it.
    if (blocked || o.destroyed() || !o.inScreenSpace() || !o.activeInHierarchy()) return;
    Panel* p = o.getComponent<Panel>();
    blocked = p && p->block_input && hits(o, p->size, x, y, camera_);
  });
  return blocked;
}

bool Engine::press(SceneObject& button) {
  Button* b = button.getComponent<Button>();
  if (!b) return false;
  // A handler may load a scene at once (between frames), which frees the button.
  const std::string handler = b->handler;
  const int index = b->index;
  if (!Handlers::instance().call(handler, button, index)) return false;
  if (press_observer_) press_observer_(handler, index);
  return true;
}

SceneObject* Engine::topmostButton(const std::string& handler, int index) {
  bool by_index = Handlers::instance().takesIndex(handler);
  SceneObject* target = nullptr;
  for (SceneObject* b : visibleButtons()) {
    Button* btn = b->getComponent<Button>();
    if (btn->handler == handler && (!by_index || btn->index == index)) target = b;  // last drawn is topmost
  }
  return target;
}

// Because buttonAt considers screen-space objects only, a button placed in the world gives false
// here.
bool Engine::tapReaches(SceneObject& button) {
  Vec3 at = button.worldPosition();
  ScreenPoint centre = worldToScreen(at.x, at.y, camera_);
  return buttonAt(centre.x, centre.y) == &button;
}

}  // namespace host
