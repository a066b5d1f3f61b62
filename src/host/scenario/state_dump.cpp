/*
 * Builds one JSON object from the engine's state and returns it as a single line. dumpState
 * gathers the parts, and dumpObject walks the scene tree, storing each object under its path of
 * names in one flat map. DumpVisitor lets components and game records list their own fields, and
 * number keeps floats short. A dump is not a pure read: it takes the gathered sounds and log
 * lines, so a second call straight after reports only what came since.
 */
#include "host/scenario/state_dump.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include <nlohmann/json.hpp>

#include "host/ads/ad_services.h"
#include "host/anim/skeleton_player.h"
#include "host/bindings.h"
#include "host/component_registry.h"
#include "host/engine.h"
#include "host/ui/widgets.h"

namespace host {

using nlohmann::json;

namespace {

// A float as the shortest decimal that reads back as the same float (0.02, not 0.0199999).
json number(float f) {
  // JSON has no infinity or NaN, so these become null.
  if (!std::isfinite(f)) return nullptr;
  char text[32];
  // Tries one more digit each time until the text reads back as f: 1.25 fails as "1" and "1.2" and
  // stops at "1.25".
  for (int digits = 1; digits <= 9; ++digits) {  // nine digits always read back exactly
    std::snprintf(text, sizeof text, "%.*g", digits, f);
    if (std::strtof(text, nullptr) == f) break;
  }
  // Parsed as a double, because widening f itself would bring the extra digits back into the
  // output.
  return std::strtod(text, nullptr);
}

json vec(Vec3 v) { return json::array({number(v.x), number(v.y), number(v.z)}); }

// Writes a component's or record's fields as JSON values; bindings are left out.
class DumpVisitor : public FieldVisitor {
 public:
  // Keeps a reference, so the JSON object must outlive the visitor. Fields that share a name
  // overwrite each other.
  explicit DumpVisitor(json& out) : out_(out) {}
  void field(const char* n, int& v) override { out_[n] = v; }
  void field(const char* n, float& v) override { out_[n] = number(v); }
  void field(const char* n, double& v) override { out_[n] = std::isfinite(v) ? json(v) : json(nullptr); }
  void field(const char* n, bool& v) override { out_[n] = v; }
  void field(const char* n, std::string& v) override { out_[n] = v; }
  void field(const char* n, std::vector<int>& v) override { out_[n] = v; }
  void field(const char* n, std::vector<float>& v) override {
    json a = json::array();
    for (float f : v) a.push_back(number(f));
    out_[n] = a;
  }
  void field(const char* n, std::vector<std::string>& v) override { out_[n] = v; }
  void binding(const char*, ObjRef&) override {}

 private:
  json& out_;
};

void dumpObject(SceneObject& o, const std::string& path, json& objects) {
  json j;
  j["active"] = o.active();
  j["visible"] = o.activeInHierarchy();
  j["tag"] = o.tag();
  if (!o.templatePath().empty()) j["template"] = o.templatePath();
  j["pos"] = vec(o.localPosition());
  j["world"] = vec(o.worldPosition());
  j["scale"] = vec(o.localScale());
  if (auto* label = o.getComponent<Label>()) {
    j["text"] = label->text;
    j["color"] = label->colour().toVector();
  }
  // An object with both an Image and a SpriteRenderer reports the Image's sprite.
  if (auto* img = o.getComponent<Image>()) {
    j["sprite"] = img->sprite;
    j["fill"] = number(img->fill);
  } else if (auto* sp = o.getComponent<SpriteRenderer>()) {
    j["sprite"] = sp->sprite;
  }
  if (auto* sk = o.getComponent<SkeletonPlayer>()) j["anim"] = sk->current();
  json comps = json::object();
  for (auto& c : o.components()) {
    // Only types registered as game types are listed; an object without one gets no "components"
    // key.
    if (!ComponentRegistry::instance().isGameType(c->typeName())) continue;
    json fields = json::object();
    DumpVisitor v(fields);
    c->describe(v);
    comps[c->typeName()] = fields;
  }
  if (!comps.empty()) j["components"] = comps;
  objects[path] = j;

  // Children: siblings of the same name get #2, #3 in child order.
  std::map<std::string, int> seen;
  for (auto& child : o.children()) {
    // Skipped before counting, so destroyed objects use up no number. Two live children called
    // "Crate" become "Crate" and "Crate#2"; once the first is destroyed, the other is dumped as
    // "Crate". A numbered path may therefore name a different object in a later dump.
    if (child->destroyed()) continue;
    int n = ++seen[child->name()];
    std::string name = n == 1 ? child->name() : child->name() + "#" + std::to_string(n);
    dumpObject(*child, path.empty() ? name : path + "/" + name, objects);
  }
}

}  // namespace

std::string dumpState(Engine& engine) {
  json d;
  d["frame"] = engine.clock().frame();
  d["real_time"] = engine.clock().realSinceStart();
  d["time_scale"] = number(engine.clock().timeScale());
  d["scene"] = engine.scene() ? json(engine.scene()->name()) : json(nullptr);

  // Created as objects so that a record without a dump function appears as {} and not as null.
  json game = json::object(), main = json::object();
  if (RecordDumps::instance().game) {
    DumpVisitor v(game);
    RecordDumps::instance().game(v);
  }
  if (RecordDumps::instance().main) {
    DumpVisitor v(main);
    RecordDumps::instance().main(v);
  }
  d["game"] = game;
  d["main"] = main;

  json store = json::object();
  for (auto& [k, v] : engine.store().all()) store[k] = v;
  d["store"] = store;

  json objects = json::object();
  if (Scene* s = engine.scene()) {
    std::map<std::string, int> seen;
    // The root itself is not dumped; paths begin with its children, numbered by the same rule as
    // in dumpObject.
    for (auto& top : s->root().children()) {
      if (top->destroyed()) continue;
      int n = ++seen[top->name()];
      dumpObject(*top, n == 1 ? top->name() : top->name() + "#" + std::to_string(n), objects);
    }
  }
  d["objects"] = objects;
  d["sounds"] = engine.takeSoundsStarted();
  d["log"] = engine.log().takeSinceLast();

  AdNetwork& ads = engine.ads();
  json a;
  a["interstitial_loaded"] = ads.interstitialLoaded();
  a["rewarded_loaded"] = RewardedVideo::instance().isLoaded();
  // The name is a pointer that may be null, and making a JSON string from a null pointer is
  // undefined, so it is tested first.
  a["showing"] = ads.showingName() ? json(ads.showingName()) : json(nullptr);
  a["shown"] = {{"rewarded", ads.shown(AdNetwork::Kind::Rewarded)},
                {"interstitial", ads.shown(AdNetwork::Kind::Interstitial)},
                {"secondary", ads.shown(AdNetwork::Kind::Secondary)}};
  d["ads"] = a;
  // An indent of -1 keeps everything on one line, and line breaks inside strings are escaped.
  // Invalid UTF-8 is written as the replacement character; the default handler would throw and
  // lose the whole dump.
  return d.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace host
