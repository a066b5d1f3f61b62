/*
 * Turns JSON files under the assets folder into trees of scene objects, and answers where sprites,
 * settings and an object's source file lie. buildTemplate and buildScene both use Impl::buildNode,
 * which creates objects and components and collects their bindings as paths. Only when a file's
 * whole tree stands does resolve turn the paths into references, while those starting with "~/"
 * wait in a shared queue for resolveSceneBindings. Content mistakes are thrown as ContentError
 * with the file and place in the text.
 */
#include "host/templates.h"

#include <exception>
#include <fstream>
#include <map>
#include <set>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include "host/component_registry.h"
#include "host/scene.h"
#include "host/services.h"

namespace host {

using nlohmann::json;

namespace {

// Shared by the functions below, which add the slash themselves. It starts as the folder fixed at
// build time, until setAssetsDir replaces it.
std::string g_assets = NIGHTWALL_ASSETS;

bool fileExists(const std::string& p) {
  struct stat st;
  return stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A resource path must stay inside the assets folder.
bool safeResourcePath(const std::string& p) {
  if (p.empty() || p[0] == '/' || p.find('\\') != std::string::npos) return false;
  size_t start = 0;
  // The bound includes p.size() so that a trailing slash is caught: for "a/" the second round
  // starts at 2, finds an empty part and refuses the path. "a//b" and "a/../b" fail the same test,
  // while "a..b" passes.
  while (start <= p.size()) {
    size_t slash = p.find('/', start);
    std::string part = p.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return true;
}

std::string jsonTypeName(const json& j) { return j.type_name(); }

// Sets a component's fields from its JSON object; unknown keys and wrong types are errors.
class SetVisitor : public FieldVisitor {
 public:
  // A binding read from JSON but not yet looked up. slot points into the component being
  // described, so that component must stay alive and in place until the binding is resolved.
  struct PendingBinding {
    ObjRef* slot;
    std::string path;
    std::string field;
    BindingNeed need;
  };
  SetVisitor(const json& obj, std::string where) : obj_(obj), where_(std::move(where)) {}

  void field(const char* name, int& v) override {
    if (const json* j = take(name)) {
      // A flag may be written for an integer field, true giving 1 and false 0; the bool overload
      // does not accept numbers in return.
      if (!j->is_number_integer() && !j->is_boolean()) fail(name, "an integer", *j);
      v = j->is_boolean() ? int(j->get<bool>()) : j->get<int>();
    }
  }
  void field(const char* name, float& v) override {
    if (const json* j = take(name)) {
      if (!j->is_number()) fail(name, "a number", *j);
      v = j->get<float>();
    }
  }
  void field(const char* name, double& v) override {
    if (const json* j = take(name)) {
      if (!j->is_number()) fail(name, "a number", *j);
      v = j->get<double>();
    }
  }
  void field(const char* name, bool& v) override {
    if (const json* j = take(name)) {
      if (!j->is_boolean()) fail(name, "true or false", *j);
      v = j->get<bool>();
    }
  }
  void field(const char* name, std::string& v) override {
    if (const json* j = take(name)) {
      if (!j->is_string()) fail(name, "a text", *j);
      v = j->get<std::string>();
    }
  }
  void field(const char* name, std::vector<int>& v) override {
    if (const json* j = take(name)) {
      if (!j->is_array()) fail(name, "an array of integers", *j);
      // The array in the file replaces the component's default contents rather than adding to
      // them.
      v.clear();
      for (auto& e : *j) {
        if (!e.is_number_integer()) fail(name, "an array of integers", *j);
        v.push_back(e.get<int>());
      }
    }
  }
  void field(const char* name, std::vector<float>& v) override {
    if (const json* j = take(name)) {
      if (!j->is_array()) fail(name, "an array of numbers", *j);
      v.clear();
      for (auto& e : *j) {
        if (!e.is_number()) fail(name, "an array of numbers", *j);
        v.push_back(e.get<float>());
      }
    }
  }
  void field(const char* name, std::vector<std::string>& v) override {
    if (const json* j = take(name)) {
      if (!j->is_array()) fail(name, "an array of texts", *j);
      v.clear();
      for (auto& e : *j) {
        if (!e.is_string()) fail(name, "an array of texts", *j);
        v.push_back(e.get<std::string>());
      }
    }
  }
  void binding(const char* name, ObjRef& v) override { takeBinding(name, v, BindingNeed{}); }
  void binding(const char* name, ObjRef& v, const BindingNeed& need) override { takeBinding(name, v, need); }

  // After describe(): every key must have been a field.
  void checkAllUsed() const {
    // Works from the names take() recorded, so a misspelt key is reported instead of leaving a
    // default in place unnoticed. It is only meaningful once describe() has visited all the
    // fields.
    for (auto it = obj_.begin(); it != obj_.end(); ++it)
      if (it.key() != "type" && !used_.count(it.key()))
        throw ContentError(where_ + ": unknown field \"" + it.key() + "\"");
  }
  std::vector<PendingBinding> bindings;
  // Bindings the content must set but left out.
  std::vector<std::string> unset_bindings;

 private:
  void takeBinding(const char* name, ObjRef& v, const BindingNeed& need) {
    const json* j = take(name);
    if (!j) {
      // Only noted here, because describe() is still running; buildNode raises the error
      // afterwards, naming the first one.
      if (need.required) unset_bindings.push_back(name);
      return;
    }
    if (!j->is_string()) fail(name, "an object path", *j);
    bindings.push_back({&v, j->get<std::string>(), name, need});
  }
  const json* take(const char* name) {
    if (std::string(name) == "type") return nullptr;  // the key names the component itself
    auto it = obj_.find(name);
    if (it == obj_.end()) return nullptr;
    // Marked as used even if the value then has the wrong type, in which case fail() throws
    // anyway. The returned pointer leads into the caller's JSON, which must outlive the visitor.
    used_.insert(name);
    return &*it;
  }
  [[noreturn]] void fail(const char* name, const char* expected, const json& got) const {
    throw ContentError(where_ + ": field \"" + name + "\" must be " + expected + ", not " + jsonTypeName(got) +
                       " " + got.dump());
  }
  const json& obj_;
  std::string where_;
  std::set<std::string> used_;
};

json parseContentFile(const std::string& file) {
  std::ifstream in(file);
  if (!in) throw ContentError(file + ": cannot be read (missing file?)");
  try {
    return json::parse(in);
  } catch (const json::exception& e) {  // a syntax error, or a number too large to read
    throw ContentError(file + ": malformed JSON: " + e.what());
  }
}

// A binding with all that is needed to resolve it later: the object that relative paths start
// from, and the place in the file, kept as text for error messages.
struct Binding {
  ObjRef* slot;
  std::string path;
  ObjRef owner;
  std::string where;
  BindingNeed need;
};

// While a build runs: if it fails, the scene bindings it queued go with the objects they
// point into, so that no later resolution writes into an object that is gone.
class QueuedBindingsGuard {
 public:
  explicit QueuedBindingsGuard(std::vector<Binding>& queue)
      : queue_(queue), mark_(queue.size()), exceptions_(std::uncaught_exceptions()) {}
  ~QueuedBindingsGuard() {
    // Comparing counts, rather than asking whether any exception is in flight, keeps this right
    // when a build runs during the unwinding of another one. If the queue held 3 entries at the
    // start and 5 at the failure, entries 3 and 4 are erased.
    if (std::uncaught_exceptions() > exceptions_) queue_.erase(queue_.begin() + mark_, queue_.end());
  }

 private:
  std::vector<Binding>& queue_;
  size_t mark_;
  int exceptions_;
};

// Points a binding at its target, which must carry the component the binding is typed with.
void bind(const Binding& b, SceneObject& target) {
  // Without a has test any object will do. The slot is written only after the check, so a wrong
  // target leaves it as it was.
  if (b.need.has && !b.need.has(target))
    throw ContentError(b.where + ": \"" + b.path + "\" has no " + ComponentRegistry::instance().nameOf(*b.need.type));
  *b.slot = ObjRef(&target);
}

std::vector<float> readVec(const json& node, const char* key, std::vector<float> def, const std::string& where) {
  auto it = node.find(key);
  if (it == node.end()) return def;
  if (!it->is_array() || it->size() < 2 || it->size() > 3)
    throw ContentError(where + ": \"" + key + "\" must be an array of 2 or 3 numbers");
  // Starts from the defaults, which must have three numbers, so two given values keep the third:
  // [2, 3] over {1, 1, 1} gives {2, 3, 1}.
  std::vector<float> out = def;
  for (size_t i = 0; i < it->size(); ++i) {
    if (!(*it)[i].is_number()) throw ContentError(where + ": \"" + key + "\" must hold numbers");
    out[i] = (*it)[i].get<float>();
  }
  return out;
}

}  // namespace

struct Templates::Impl {
  // Parsed template files by resource path. Nested templates add entries while an outer document
  // is still being read, which is fine because a std::map does not move its elements on insertion.
  std::map<std::string, json> docs;
  std::vector<Binding> scene_bindings;  // "~/..." paths, resolved against the scene root
  std::vector<std::string> building;  // template paths being built, to catch loops


  // Builds one object and, by recursion, its children. The bindings are appended to the caller's
  // list unresolved, since a target may stand later in the same file. where grows with the depth,
  // as in "root.children[0].children[2]", and serves error messages only.
  std::unique_ptr<SceneObject> buildNode(const json& node, const std::string& file, const std::string& where,
                                         std::vector<Binding>& bindings, Templates& self) {
    if (!node.is_object()) throw ContentError(file + ": " + where + ": an object must be a JSON object");
    static const std::set<std::string> keys{"name", "tag", "active", "screen", "pos", "scale", "rot",
                                            "components", "children", "template"};
    for (auto it = node.begin(); it != node.end(); ++it)
      if (!keys.count(it.key()))
        throw ContentError(file + ": " + where + ": unknown key \"" + it.key() + "\"");

    std::unique_ptr<SceneObject> obj;
    if (auto t = node.find("template"); t != node.end()) {
      if (!t->is_string()) throw ContentError(file + ": " + where + ": \"template\" must be a text");
      // The template comes first and the node's own keys are applied on top of it. Its "/" paths
      // are already resolved against its own root by then, so they never reach into the file that
      // uses it.
      obj = self.buildTemplate(t->get<std::string>());
    } else {
      obj = std::make_unique<SceneObject>("");
    }
    std::string at = file + ": " + where;
    if (auto n = node.find("name"); n != node.end()) {
      if (!n->is_string()) throw ContentError(at + ": \"name\" must be a text");
      obj->setName(n->get<std::string>());
    }
    // Tested only now because the name may come from the template instead of this node.
    if (obj->name().empty()) throw ContentError(at + ": the object has no name");
    at += " (" + obj->name() + ")";
    if (auto n = node.find("tag"); n != node.end()) {
      if (!n->is_string()) throw ContentError(at + ": \"tag\" must be a text");
      obj->setTag(n->get<std::string>());
    }
    if (auto n = node.find("active"); n != node.end()) {
      if (!n->is_boolean()) throw ContentError(at + ": \"active\" must be true or false");
      obj->setActive(n->get<bool>());
    }
    if (auto n = node.find("screen"); n != node.end()) {
      if (!n->is_boolean()) throw ContentError(at + ": \"screen\" must be true or false");
      obj->setScreenSpace(n->get<bool>());
    }
    // The present values serve as defaults, so a template's position and scale survive when the
    // node does not give them.
    Vec3 p = obj->localPosition(), s = obj->localScale();
    auto pv = readVec(node, "pos", {p.x, p.y, p.z}, at);
    auto sv = readVec(node, "scale", {s.x, s.y, s.z}, at);
    obj->setLocalPosition({pv[0], pv[1], pv[2]});
    obj->setLocalScale({sv[0], sv[1], sv[2]});
    if (auto n = node.find("rot"); n != node.end()) {
      if (!n->is_number()) throw ContentError(at + ": \"rot\" must be a number");
      obj->setLocalRotation(n->get<float>());
    }

    if (auto comps = node.find("components"); comps != node.end()) {
      if (!comps->is_array()) throw ContentError(at + ": \"components\" must be an array");
      // These come in addition to any components the template brought; they do not replace or
      // adjust those.
      for (size_t i = 0; i < comps->size(); ++i) {
        const json& c = (*comps)[i];
        std::string cwhere = at + ": components[" + std::to_string(i) + "]";
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
          throw ContentError(cwhere + ": a component needs a \"type\" text");
        std::string type = c["type"].get<std::string>();
        cwhere += " (" + type + ")";
        auto made = ComponentRegistry::instance().make(type);
        if (!made) throw ContentError(cwhere + ": unknown component \"" + type + "\"");
        // The object takes ownership before the fields are read; comp stays usable because obj
        // keeps the component.
        Component* comp = obj->add(std::move(made), type);
        SetVisitor setter(c, cwhere);
        comp->describe(setter);
        setter.checkAllUsed();
        // The slots point into the component, not into the visitor, so they remain good after the
        // visitor goes at the end of this round.
        for (auto& b : setter.bindings)
          bindings.push_back({b.slot, b.path, ObjRef(obj.get()), cwhere + ": field \"" + b.field + "\"", b.need});
        if (!setter.unset_bindings.empty())
          throw ContentError(cwhere + ": binding \"" + setter.unset_bindings.front() + "\" is not set");
        // Asked after the fields are filled in, so that the answer can take the resource names
        // from the file into account.
        std::string missing = comp->missingResource();
        if (!missing.empty()) throw ContentError(cwhere + ": missing resource " + missing);
      }
    }
    if (auto kids = node.find("children"); kids != node.end()) {
      if (!kids->is_array()) throw ContentError(at + ": \"children\" must be an array");
      for (size_t i = 0; i < kids->size(); ++i)
        obj->addChild(buildNode((*kids)[i], file, where + ".children[" + std::to_string(i) + "]", bindings, self));
    }
    return obj;
  }

  // Handles three kinds of path: "~/a" is queued for the scene, "/a" starts at the root of this
  // file, and anything else starts at the object that owns the component. It must run after the
  // whole tree is built, or targets further down would be missed.
  void resolve(std::vector<Binding>& bindings, SceneObject& file_root) {
    for (auto& b : bindings) {
      if (b.path.rfind("~/", 0) == 0) {
        scene_bindings.push_back(b);
        continue;
      }
      SceneObject* owner = b.owner.get();
      SceneObject* target = nullptr;
      if (!b.path.empty() && b.path[0] == '/')
        target = b.path.size() == 1 ? &file_root : file_root.find(b.path.substr(1));
      else
        target = owner ? owner->find(b.path) : nullptr;
      if (!target) throw ContentError(b.where + ": no object at \"" + b.path + "\"");
      bind(b, *target);
    }
  }
};

Templates& Templates::instance() {
  static Templates t;
  return t;
}
Templates::Templates() : impl_(std::make_unique<Impl>()) {}
Templates::~Templates() = default;

void Templates::setAssetsDir(const std::string& dir) {
  g_assets = dir;
  // The cache is keyed by resource path without the folder, so old entries would otherwise answer
  // for the new folder.
  clearCache();
}
// Ends the references templateDocument has handed out, so it must not be called while a template
// is being built.
void Templates::clearCache() { impl_->docs.clear(); }

const json& Templates::templateDocument(const std::string& path) {
  auto it = impl_->docs.find(path);
  if (it != impl_->docs.end()) return it->second;
  if (!safeResourcePath(path)) throw ContentError("template \"" + path + "\": not a valid resource path");
  std::string file = g_assets + "/" + path + ".json";
  if (!fileExists(file)) throw ContentError("template \"" + path + "\": no file " + file);
  // Parsing happens before the insertion, so a malformed file throws without leaving an entry and
  // is read again on the next request.
  return impl_->docs.emplace(path, parseContentFile(file)).first->second;
}

// Builds a fresh tree on each call; only the parsed JSON is shared. Its "~/" bindings are still
// unset on return and stay queued until resolveSceneBindings runs.
std::unique_ptr<SceneObject> Templates::buildTemplate(const std::string& path) {
  // Catches indirect loops too: if a uses b and b uses a, the second request for a finds it still
  // in the list. Using one template twice side by side is allowed, as its entry is gone once it is
  // built.
  for (auto& p : impl_->building)
    if (p == path) throw ContentError("template \"" + path + "\" contains itself");
  const json& doc = templateDocument(path);
  QueuedBindingsGuard queued(impl_->scene_bindings);
  impl_->building.push_back(path);
  struct Pop {
    std::vector<std::string>& v;
    // Runs on a throw as well; a leftover entry would make the next build of this template look
    // like a loop.
    ~Pop() { v.pop_back(); }
  } pop{impl_->building};
  std::string file = g_assets + "/" + path + ".json";
  std::vector<Binding> bindings;
  auto obj = impl_->buildNode(doc, file, "root", bindings, *this);
  impl_->resolve(bindings, *obj);
  // contentFileOf relies on this mark. If the root node itself came from another template, the
  // outer path is the one that remains.
  obj->setTemplatePath(path);
  return obj;
}

std::unique_ptr<SceneObject> Templates::buildDetached(const std::string& path) {
  const size_t queued = impl_->scene_bindings.size();
  std::unique_ptr<SceneObject> obj = buildTemplate(path);
  // Cuts the queue back to its earlier length, so the "~/" bindings of this tree are dropped and
  // never looked up in a scene.
  impl_->scene_bindings.resize(queued);
  return obj;
}

void Templates::buildScene(const std::string& name, SceneObject& root, float& camera_x, float& camera_y) {
  if (!safeResourcePath(name)) throw ContentError("scene \"" + name + "\": not a valid scene name");
  std::string file = g_assets + "/scenes/" + name + ".json";
  if (!fileExists(file)) throw ContentError("scene \"" + name + "\": no file " + file);
  json doc = parseContentFile(file);
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
    throw ContentError(file + ": a scene needs an \"objects\" array");
  // The view used when the scene file gives no camera.
  camera_x = 0;
  camera_y = -0.8f;
  if (auto cam = doc.find("camera"); cam != doc.end()) {
    if (!cam->is_array() || cam->size() != 2 || !(*cam)[0].is_number() || !(*cam)[1].is_number())
      throw ContentError(file + ": \"camera\" must be [x, y]");
    camera_x = (*cam)[0].get<float>();
    camera_y = (*cam)[1].get<float>();
  }
  QueuedBindingsGuard queued(impl_->scene_bindings);
  std::vector<Binding> bindings;
  const json& objs = doc["objects"];
  for (size_t i = 0; i < objs.size(); ++i)
    root.addChild(impl_->buildNode(objs[i], file, "objects[" + std::to_string(i) + "]", bindings, *this));
  // The scene root serves as the file root here, so in a scene file "/a" and "~/a" lead to the
  // same object.
  impl_->resolve(bindings, root);
  resolveSceneBindings(root);
}

void Templates::resolveSceneBindings(SceneObject& scene_root) {
  std::vector<Binding> pending;
  // Taking the whole queue at once leaves it empty even if a lookup below throws, so no entry is
  // tried twice.
  pending.swap(impl_->scene_bindings);
  for (auto& b : pending) {
    // Drops the leading "~/", which resolve has already checked: "~/ui/menu" is looked up as
    // "ui/menu".
    SceneObject* target = scene_root.find(b.path.substr(2));
    if (!target) throw ContentError(b.where + ": no object at \"" + b.path + "\" in the scene");
    bind(b, *target);
  }
}

std::string Templates::spriteFile(const std::string& path) const {
  if (!safeResourcePath(path)) return {};
  // The path carries no extension, and when both files exist the .svg one wins. An empty result
  // means that the path was refused or neither file is there.
  for (const char* ext : {".svg", ".png"}) {
    std::string f = g_assets + "/" + path + ext;
    if (fileExists(f)) return f;
  }
  return {};
}
bool Templates::spriteExists(const std::string& path) const { return !spriteFile(path).empty(); }

bool spriteResourceExists(const std::string& path) { return Templates::instance().spriteExists(path); }
std::string missingSprite(const std::string& sprite) {
  // An empty name means that no sprite is wanted, which is not an error; an empty result likewise
  // means nothing is missing.
  if (!sprite.empty() && !spriteResourceExists(sprite)) return "sprite \"" + sprite + "\"";
  return {};
}

std::map<std::string, std::string> loadTextSettings(const std::string& resource_path) {
  std::map<std::string, std::string> settings;
  // Such a file is optional: a missing one, or a refused path, gives an empty map, while one that
  // exists but is malformed throws. The path includes its extension, unlike those of templates and
  // sprites.
  if (!assetFileExists(resource_path)) return settings;
  const std::string file = g_assets + "/" + resource_path;
  json doc = parseContentFile(file);
  if (!doc.is_object()) throw ContentError(file + ": must be a JSON object of texts, not " + jsonTypeName(doc));
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (!it->is_string())
      throw ContentError(file + ": \"" + it.key() + "\" must be a text, not " + jsonTypeName(*it) + " " + it->dump());
    settings[it.key()] = it->get<std::string>();
  }
  return settings;
}

std::string contentFileOf(const SceneObject& object) {
  // Climbs from the object towards the root and stops at the nearest template mark; with none on
  // the way, the file of the scene is named.
  for (const SceneObject* o = &object; o; o = o->parent())
    if (!o->templatePath().empty()) return g_assets + "/" + o->templatePath() + ".json";
  const Scene* scene = object.scene();
  return scene ? g_assets + "/scenes/" + scene->name() + ".json" : std::string("(no scene)");
}

bool assetFileExists(const std::string& relative) {
  // The path is checked first, so a refused one never reaches the file system.
  return safeResourcePath(relative) && fileExists(g_assets + "/" + relative);
}

}  // namespace host
