/*
 * Renders styled text into textures and keeps them by text and style. open() has to succeed first,
 * because until then text() returns null and hasGlyph() false. text() brings the style to one
 * normal form, builds a key from it and calls render() only when the map has no entry. The single
 * font object is shared by all styles, so render() sets its size, alignment and outline each time.
 */
#include "host/backend/text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <sys/stat.h>

namespace host {

namespace {

constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 512;

// Everything that changes the pixels goes into the key. The text colour's alpha does not, as it is
// applied when drawing, so a fading text keeps one texture. The commas keep neighbouring numbers
// apart: 1,23 differs from 12,3.
std::string keyOf(const std::string& utf8, const TextStyle& s) {
  std::string key = utf8;
  key += '\x1f';
  for (int n : {s.pixel_size, int(s.color.r), int(s.color.g), int(s.color.b), int(s.outline.r), int(s.outline.g),
                int(s.outline.b), int(s.outline.a), s.outline_width, int(s.align)}) {
    key += std::to_string(n);
    key += ',';
  }
  return key;
}

int wrappedAlign(TextStyle::Align a) {
  switch (a) {
    case TextStyle::Align::Left: return TTF_WRAPPED_ALIGN_LEFT;
    case TextStyle::Align::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_CENTER;
  }
}

// Scales every pixel's alpha of a 32-bit surface (an outline drawn at part opacity).
void scaleAlpha(SDL_Surface* s, uint8_t alpha) {
  if (alpha == 255) return;
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      uint8_t r, g, b, a;
      SDL_GetRGBA(row[x], s->format, &r, &g, &b, &a);
      // Alpha 200 under an outline alpha of 128 becomes 200 * 128 / 255 = 100.
      row[x] = SDL_MapRGBA(s->format, r, g, b, static_cast<uint8_t>(a * alpha / 255));
    }
  }
  SDL_UnlockSurface(s);
}

}  // namespace

TextCache::~TextCache() {
  textures_.clear();
  if (font_) TTF_CloseFont(font_);
}

bool TextCache::open(std::string& error) {
  if (font_) return true;
  struct stat st;
  if (stat(kFontFile, &st) != 0) {
    error = std::string("the font ") + kFontFile + " is missing (install the package fonts-wqy-microhei)";
    return false;
  }
  if (!TTF_WasInit() && TTF_Init() != 0) {
    error = std::string("SDL2_ttf cannot start: ") + TTF_GetError();
    return false;
  }
  // 28 is only the size at opening; render() sets the size for each text.
  font_ = TTF_OpenFont(kFontFile, 28);
  if (!font_) {
    error = std::string("the font ") + kFontFile + " cannot be opened: " + TTF_GetError();
    return false;
  }
  return true;
}

bool TextCache::hasGlyph(char32_t code_point) const {
  return font_ && TTF_GlyphIsProvided32(font_, static_cast<Uint32>(code_point)) != 0;
}

const TextureMap<std::string>::Entry* TextCache::text(const std::string& utf8, const TextStyle& style) {
  if (utf8.empty() || !font_) return nullptr;
  TextStyle s = style;
  s.pixel_size = std::clamp(s.pixel_size, kMinPixelSize, kMaxPixelSize);
  // An invisible outline is reduced to width 0 and a zero colour, so styles that look the same
  // share one key and one texture.
  if (s.outline.a == 0) s.outline_width = 0;
  if (s.outline_width <= 0) s.outline = Color{0, 0, 0, 0};
  std::string key = keyOf(utf8, s);
  // An entry without a texture is a render that failed before; it gives null here and is not tried
  // again.
  if (auto* e = textures_.find(key)) return e->texture ? e : nullptr;
  auto& e = textures_.put(key, render(utf8, s));
  return e.texture ? &e : nullptr;
}

SDL_Texture* TextCache::render(const std::string& utf8, const TextStyle& s) {
  TTF_SetFontSize(font_, s.pixel_size);
  TTF_SetFontWrappedAlign(font_, wrappedAlign(s.align));
  SDL_Color fg{s.color.r, s.color.g, s.color.b, 255};
  TTF_SetFontOutline(font_, 0);
  // Wrap width 0 breaks lines only at newlines in the text.
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended_Wrapped(font_, utf8.c_str(), fg, 0);
  if (!glyphs) return nullptr;
  SDL_Surface* surface = glyphs;
  if (s.outline_width > 0) {
    // The outline is the same text drawn fatter behind it, shifted by the outline's width.
    TTF_SetFontOutline(font_, s.outline_width);
    SDL_Color oc{s.outline.r, s.outline.g, s.outline.b, 255};
    SDL_Surface* outline = TTF_RenderUTF8_Blended_Wrapped(font_, utf8.c_str(), oc, 0);
    TTF_SetFontOutline(font_, 0);
    if (outline) {
      scaleAlpha(outline, s.outline.a);
      // The outlined surface extends by the outline's width on every side, so the glyphs go in by
      // that much both ways to sit centred on it. If the outline cannot be rendered, the plain
      // glyphs are used.
      SDL_Rect at{s.outline_width, s.outline_width, glyphs->w, glyphs->h};
      SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
      SDL_BlitSurface(glyphs, nullptr, outline, &at);
      SDL_FreeSurface(glyphs);
      surface = outline;
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace host
