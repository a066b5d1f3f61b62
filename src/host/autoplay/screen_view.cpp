/*
 * Turns the live scene tree into the facts a player could read off the screen. The constructor
 * fixes the scene's name and the ad's state once, while the other queries walk the tree from root_
 * on each call, so a view kept across frames mixes old ad times with new positions. root_ is a
 * bare pointer into the scene: a view must not be used after that scene is gone. Queries by path
 * go through drawn(), list queries through drawnChildren(), and without a scene both come back
 * empty.
 */
#include "host/autoplay/screen_view.h"

#include <cstdlib>

#include "host/anim/skeleton_player.h"
#include "host/backend/ad_overlay.h"
#include "host/engine.h"
#include "host/scene_object.h"
#include "host/ui/widgets.h"

namespace host {

namespace {

// The last part of a template path: "Pre/enemy3" gives "enemy3".
std::string templateName(const SceneObject& o) {
  const std::string& path = o.templatePath();
  // A path without a slash comes back whole: rfind gives npos, and npos + 1 wraps round to 0.
  return path.substr(path.rfind('/') + 1);
}

// The number written after a prefix ("enemy3" after "enemy"); -1 when the name is another.
int numberAfter(const std::string& name, const std::string& prefix) {
  if (name.rfind(prefix, 0) != 0 || name.size() == prefix.size()) return -1;
  std::vector<int> n = numbersIn(name.substr(prefix.size()));
  // Exactly one number must follow: "enemy3" gives 3, while "enemy3_4" has two and "enemyx" none,
  // and both give -1.
  return n.size() == 1 ? n[0] : -1;
}

std::string labelText(const SceneObject* o) {
  const Label* label = o ? o->getComponent<Label>() : nullptr;
  return label ? label->text : std::string();
}

}  // namespace

std::vector<int> numbersIn(const std::string& text) {
  std::vector<int> out;
  for (size_t i = 0; i < text.size();) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    // Nine digits at most, so the value fits an int; a longer run is split, "1234567890" giving
    // 123456789 and 0.
    size_t end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9' && end - i < 9) ++end;
    out.push_back(std::atoi(text.substr(i, end - i).c_str()));
    i = end;
  }
  return out;
}

ScreenView::ScreenView(Engine& engine) {
  if (Scene* s = engine.scene()) {
    root_ = &s->root();
    scene_ = s->name();
  }
  ad_showing_ = engine.ads().showing();
  ad_seconds_left_ = host::adSecondsLeft(engine);
}

const SceneObject* ScreenView::drawn(const std::string& path) const {
  const SceneObject* o = root_ ? root_->find(path) : nullptr;
  return o && !o->destroyed() && o->activeInHierarchy() ? o : nullptr;
}

std::vector<SceneObject*> ScreenView::drawnChildren(const std::string& path) const {
  std::vector<SceneObject*> out;
  // The child's own flag is enough here, since drawn() has already checked the layer and what lies
  // above it.
  if (const SceneObject* layer = drawn(path))
    for (const auto& child : layer->children())
      if (!child->destroyed() && child->active()) out.push_back(child.get());
  return out;
}

bool ScreenView::shows(const std::string& path) const { return drawn(path) != nullptr; }

std::string ScreenView::text(const std::string& path) const { return labelText(drawn(path)); }

std::vector<int> ScreenView::numbers(const std::string& path) const { return numbersIn(text(path)); }

std::vector<SeenEnemy> ScreenView::enemies() const {
  std::vector<SeenEnemy> out;
  for (SceneObject* o : drawnChildren("sp_layer")) {
    if (o->tag() != "enemy") continue;
    std::string look = templateName(*o);
    SeenEnemy e;
    e.ref = ObjRef(o);
    Vec3 at = o->worldPosition();
    e.x = at.x;
    e.y = at.y;
    e.boss = numberAfter(look, "boss") >= 0;
    // An enemy whose template fits neither prefix is still listed, with kind -1.
    e.kind = e.boss ? numberAfter(look, "boss") : numberAfter(look, "enemy");
    out.push_back(e);
  }
  return out;
}

std::vector<SeenNumber> ScreenView::damageNumbers() const {
  std::vector<SeenNumber> out;
  for (SceneObject* o : drawnChildren("sp_layer")) {
    std::vector<int> value = numbersIn(labelText(o));
    // A floating text with no number or with several, such as "3/5", is passed over.
    if (templateName(*o) != "up_txt_b" || value.size() != 1) continue;
    Vec3 at = o->worldPosition();
    out.push_back({ObjRef(o), at.x, at.y, value[0]});
  }
  return out;
}

SeenGunner ScreenView::gunner() const {
  SeenGunner g;
  for (SceneObject* o : drawnChildren("sp_layer")) {
    if (o->tag() != "role") continue;
    g.shown = true;
    Vec3 at = o->worldPosition();
    g.x = at.x;
    g.y = at.y;
    // Without a role_body or its SkeletonPlayer the place is still given, and both flags stay
    // false.
    if (const SceneObject* body = o->childByName("role_body"))
      if (const auto* art = body->getComponent<SkeletonPlayer>()) {
        g.faces_right = art->flipX();  // the art faces left unless mirrored
        g.firing = art->current() == "gj" && !art->finished();
      }
    break;
  }
  return g;
}

std::vector<SeenOverlay> ScreenView::overlays() const {
  std::vector<SeenOverlay> out;
  // When there is no "txt" child, labelText turns the null into an empty text.
  for (SceneObject* o : drawnChildren("other2_layer"))
    if (!o->templatePath().empty()) out.push_back({templateName(*o), labelText(o->childByName("txt"))});
  return out;
}

bool ScreenView::showsOverlay(const std::string& kind) const {
  for (const SeenOverlay& o : overlays())
    if (o.kind == kind) return true;
  return false;
}

}  // namespace host
