/*
 * Keeps one caption child visible per sprite by matching two parallel lists. Attaching checks the
 * lists and sets the first state; later sprite changes arrive through follow().
 */
#include "host/ui/sprite_captions.h"

#include "host/scene_object.h"
#include "host/templates.h"
#include "host/ui/widgets.h"

namespace host {

void SpriteCaptions::follow(const std::string& sprite) {
  for (size_t i = 0; i < captions.size(); ++i) object().part(captions[i]).setActive(sprites[i] == sprite);
}

void SpriteCaptions::describe(FieldVisitor& v) {
  v.field("sprites", sprites);
  v.field("captions", captions);
}

std::string SpriteCaptions::missingResource() const {
  for (const std::string& sprite : sprites)
    if (std::string missing = missingSprite(sprite); !missing.empty()) return missing;
  return {};
}

void SpriteCaptions::onAttached() {
  std::string where = contentFileOf(object()) + ": " + object().path() + ": SpriteCaptions: ";
  // follow() indexes both lists with one counter, so unequal lengths must be stopped before it
  // runs.
  if (sprites.size() != captions.size())
    throw ContentError(where + "\"sprites\" and \"captions\" must be lists of the same length");
  for (const std::string& name : captions) object().part(name);  // a missing caption is a fault now, not later
  follow(object().require<Image>().sprite);
}

}  // namespace host
