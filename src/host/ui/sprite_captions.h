// Texts that go with the picture an image shows: on an object with an Image, the child named
// for the current sprite is shown and the other captions hidden (a tutorial's words follow it).
#pragma once
#include <string>
#include <vector>

#include "host/component.h"
#include "host/fields.h"

namespace host {

class SpriteCaptions : public Component {
 public:
  std::vector<std::string> sprites;   // sprite paths, "game/img_teach0"
  std::vector<std::string> captions;  // for each sprite, the name of the child shown with it

  // The image now shows this sprite: its caption is shown, every other one hidden (all of
  // them for a sprite that is not listed). Called by Image::setSprite.
  void follow(const std::string& sprite);
  void describe(FieldVisitor& v) override;
  std::string missingResource() const override;
  // Checks the lists against the object's children, then follows the image's sprite.
  void onAttached() override;
};

}  // namespace host
