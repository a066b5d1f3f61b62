// Text textures drawn with SDL2_ttf from WenQuanYi Micro Hei, which covers every Chinese glyph
// the game shows. A texture is made once per (text, size, colour, outline) and kept while used.
#pragma once
#include <string>

#include "host/backend/texture_map.h"
#include "host/ui/color.h"

typedef struct _TTF_Font TTF_Font;

namespace host {

// The font every text is drawn with.
constexpr const char* kFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

struct TextStyle {
  int pixel_size = 28;   // glyph size in output pixels
  Color color;           // alpha is applied when drawing, not baked in
  Color outline{0, 0, 0, 0};  // alpha 0: no outline
  int outline_width = 0;      // output pixels
  enum class Align { Left, Center, Right } align = Align::Center;  // of the lines of the text
};

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  // Opens the font; false with a message naming the font file when it is missing.
  bool open(std::string& error);
  // The texture of a UTF-8 text (lines split at '\n') in a style; null for an empty text.
  // Its size is in output pixels (TextureMap::Entry w, h).
  const TextureMap<std::string>::Entry* text(const std::string& utf8, const TextStyle& style);
  // Whether the font has a glyph for the code point.
  bool hasGlyph(char32_t code_point) const;
  // Ends a frame: frees texts that have not been drawn for a second.
  void endFrame() { textures_.endFrame(kKeepFrames); }
  // How many text textures are kept.
  size_t cached() const { return textures_.size(); }

 private:
  static constexpr uint64_t kKeepFrames = 60;
  SDL_Texture* render(const std::string& utf8, const TextStyle& style);

  SDL_Renderer* renderer_;
  TTF_Font* font_ = nullptr;
  TextureMap<std::string> textures_;
};

}  // namespace host
