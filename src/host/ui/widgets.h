// User-interface parts: text labels, 3D texts, images with a fill amount, sprite objects and
// buttons bound to a handler name and an index. Sizes are in the parent's units (pixels on
// screen-space panels, world units elsewhere).
#pragma once
#include <string>
#include <vector>

#include "host/component.h"
#include "host/fields.h"
#include "host/ui/color.h"

namespace host {

class Label : public Component {
 public:
  std::string text;
  std::vector<int> color{255, 255, 255, 255};
  float font_size = 28;           // pixels at 1280x720 (world texts: 100 pixels per unit)
  std::string align = "center";   // "left", "center" or "right"
  std::vector<int> outline{0, 0, 0, 0};  // outline colour; alpha 0 draws none
  int outline_width = 0;

  void setText(const std::string& t) { text = t; }
  void setColor(Color c) { color = c.toVector(); }
  Color colour() const { return Color::fromVector(color); }
  void describe(FieldVisitor& v) override;
};

// Text placed in the world (floating numbers): drawn by depth like sprites.
class Text3D : public Label {};

class Image : public Component {
 public:
  std::string sprite;              // resource path, "game/img_teach0", "btn_on"
  std::vector<float> size{100, 100};
  float fill = 1;                  // 0 to 1, cut from the right (horizontal fill)
  std::vector<int> color{255, 255, 255, 255};  // tint

  // Shows another sprite; one that does not exist is a content fault (ContentError). Captions
  // that go with the picture (SpriteCaptions) follow it.
  void setSprite(const std::string& s);
  void setFill(float f) { fill = f; }
  void describe(FieldVisitor& v) override;
  std::string missingResource() const override;
};

class SpriteRenderer : public Component {
 public:
  std::string sprite;              // resource path, "game/sp_room1"
  std::vector<float> size{1, 1};   // in units
  std::vector<int> color{255, 255, 255, 255};

  // Shows another sprite; one that does not exist is a content fault (ContentError).
  void setSprite(const std::string& s);
  void describe(FieldVisitor& v) override;
  std::string missingResource() const override;
};

// The keys a button can answer besides taps: Escape (back, close, the settings) and Enter
// (a panel's main action; Space too). Written in content as "escape" and "enter".
enum class ButtonKey { Escape, Enter };

// A tappable area; pressing it calls the handler registered under `handler` with `index`.
class Button : public Component {
 public:
  std::string handler;
  int index = 0;
  std::vector<float> size{100, 60};  // hit rectangle, centred on the object
  // Keys that press it too; of the buttons marked with a key, the topmost one a tap could
  // reach takes it.
  std::vector<std::string> keys;

  bool answers(ButtonKey key) const;
  void describe(FieldVisitor& v) override;
  // Checks that every key is one of the names above (a content fault otherwise).
  void onAttached() override;
};

// A flat rectangle (panels, bars, letterbox shades) drawn like an image without a sprite.
class Panel : public Component {
 public:
  std::vector<float> size{100, 100};
  std::vector<int> color{0, 0, 0, 160};
  float corner = 0;  // corner radius in the same units
  bool block_input = false;  // taps on it do not reach buttons behind it

  void describe(FieldVisitor& v) override;
};

}  // namespace host
