/*
 * Passes the widgets' content fields to a FieldVisitor and checks the names they hold. Sprite
 * paths already in the fields are reported through missingResource(), while a path set at run time
 * goes through checkedSprite(), which throws ContentError. Button key names stay plain text,
 * checked on attaching and compared when a key is asked about.
 */
#include "host/ui/widgets.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "host/content_error.h"
#include "host/scene_object.h"
#include "host/templates.h"
#include "host/ui/sprite_captions.h"

namespace host {

namespace {

// A sprite the game switches to at run time must exist like one named in the content.
const std::string& checkedSprite(const Component& owner, const std::string& sprite) {
  std::string missing = missingSprite(sprite);
  // An empty path passes, because missingSprite() accepts having no sprite.
  if (!missing.empty())
    throw ContentError(contentFileOf(owner.object()) + ": " + owner.object().path() + ": " + owner.typeName() +
                       ": missing resource " + missing);
  return sprite;
}

}  // namespace

Color Color::fromVector(const std::vector<int>& v) {
  Color c;
  // Entries past the end of the list read as 255, so {255, 0, 0} becomes red with a = 255, fully
  // opaque.
  auto at = [&](size_t i) { return static_cast<uint8_t>(i < v.size() ? v[i] : 255); };
  c.r = at(0);
  c.g = at(1);
  c.b = at(2);
  c.a = at(3);
  return c;
}

void Label::describe(FieldVisitor& v) {
  v.field("text", text);
  v.field("color", color);
  v.field("font_size", font_size);
  v.field("align", align);
  v.field("outline", outline);
  v.field("outline_width", outline_width);
}

void Image::describe(FieldVisitor& v) {
  v.field("sprite", sprite);
  v.field("size", size);
  v.field("fill", fill);
  v.field("color", color);
}

void Image::setSprite(const std::string& s) {
  // The check throws before the assignment, so a bad path leaves the old sprite and its captions
  // as they were.
  sprite = checkedSprite(*this, s);
  if (auto* captions = object().getComponent<SpriteCaptions>()) captions->follow(sprite);
}

std::string Image::missingResource() const { return missingSprite(sprite); }

void SpriteRenderer::describe(FieldVisitor& v) {
  v.field("sprite", sprite);
  v.field("size", size);
  v.field("color", color);
}

std::string SpriteRenderer::missingResource() const { return missingSprite(sprite); }
void SpriteRenderer::setSprite(const std::string& s) { sprite = checkedSprite(*this, s); }

namespace {
const char* keyName(ButtonKey key) { return key == ButtonKey::Escape ? "escape" : "enter"; }
}  // namespace

bool Button::answers(ButtonKey key) const { return std::find(keys.begin(), keys.end(), keyName(key)) != keys.end(); }

void Button::describe(FieldVisitor& v) {
  v.field("handler", handler);
  v.field("index", index);
  v.field("size", size);
  v.field("keys", keys);
}

void Button::onAttached() {
  // answers() only looks for exact names, so a misspelt key would otherwise just never match, with
  // no message.
  for (const std::string& key : keys)
    if (key != keyName(ButtonKey::Escape) && key != keyName(ButtonKey::Enter))
      throw ContentError(contentFileOf(object()) + ": " + object().path() + ": Button: unknown key \"" + key +
                         "\" (escape or enter)");
}

void Panel::describe(FieldVisitor& v) {
  v.field("size", size);
  v.field("color", color);
  v.field("corner", corner);
  v.field("block_input", block_input);
}

}  // namespace host
