/*
 * Loads sprite files and packs their visible parts into shared pages. A request finds or makes a
 * raster of the wanted size, trims its transparent border, puts it on a page and marks that area
 * stale; the page's texture is created and refreshed when it is next asked for. Rasters carry the
 * number of the frame that last used them, and the end of each frame drops those left unused too
 * long. A page is freed with its last raster. Page numbers stay fixed throughout, because placed
 * sprites refer to them.
 */
#include "host/backend/sprite_atlas.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "host/templates.h"

namespace host {

namespace {

constexpr int kMinRaster = 16;
constexpr int kMaxRaster = 2048;
constexpr int kGutter = 1;  // texels around each raster, copied from its edge, so that filtering stays inside

bool isSvg(const std::string& file) { return file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0; }

uint32_t* row(SDL_Surface* s, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch);
}

// The texels whose alpha is not 0, grown by one texel on every side that has room; w 0 if none.
SDL_Rect shownPart(SDL_Surface* s) {
  // The box starts inside out, so x1 is still -1 after the scan when every texel is transparent.
  int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
  for (int y = 0; y < s->h; ++y) {
    const uint32_t* r = row(s, y);
    for (int x = 0; x < s->w; ++x)
      if (r[x] >> 24) {
        x0 = std::min(x0, x), x1 = std::max(x1, x);
        y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  }
  if (x1 < 0) return {0, 0, 0, 0};
  // The extra texel is normally transparent, so filtering fades the outline out instead of cutting
  // it off.
  x0 = std::max(0, x0 - 1), y0 = std::max(0, y0 - 1);
  x1 = std::min(s->w - 1, x1 + 1), y1 = std::min(s->h - 1, y1 + 1);
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// A page's ring of gutter texels around `inner`, each a copy of the nearest texel inside.
void extrude(SDL_Surface* page, const SDL_Rect& inner) {
  // Writes outside inner by kGutter on each side; place() reserves that ring when it asks for
  // room. Corner texels copy the nearest corner, as both coordinates are clamped.
  for (int y = inner.y - kGutter; y < inner.y + inner.h + kGutter; ++y) {
    int sy = std::clamp(y, inner.y, inner.y + inner.h - 1);
    uint32_t* to = row(page, y);
    const uint32_t* from = row(page, sy);
    for (int x = inner.x - kGutter; x < inner.x + inner.w + kGutter; ++x) {
      bool inside = y == sy && x >= inner.x && x < inner.x + inner.w;
      if (!inside) to[x] = from[std::clamp(x, inner.x, inner.x + inner.w - 1)];
    }
  }
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
  if (a.w == 0) return b;
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

}  // namespace

// Rounds a size up to one of four steps per doubling, so a sprite that changes size smoothly is
// not rasterised anew for each pixel. For 300 the octave is 256 and the step 64, giving 320.
int sizeBucket(float px) {
  // Written as a negation so that NaN also ends up here.
  if (!(px > kMinRaster)) return kMinRaster;
  if (px >= kMaxRaster) return kMaxRaster;
  int n = static_cast<int>(std::ceil(px));
  int octave = 1;
  while (octave * 2 <= n) octave *= 2;
  int step = octave / 4;
  return std::min(kMaxRaster, (n + step - 1) / step * step);
}

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}

SpriteAtlas::~SpriteAtlas() {
  for (Page& p : pages_) {
    if (p.texture) SDL_DestroyTexture(p.texture);
    if (p.surface) SDL_FreeSurface(p.surface);
  }
}

SpriteAtlas::Sprite& SpriteAtlas::spriteAt(const std::string& path) {
  auto it = sprites_.find(path);
  if (it == sprites_.end()) it = sprites_.emplace(path, Sprite{Templates::instance().spriteFile(path), false, {}}).first;
  return it->second;
}

const AtlasSprite* SpriteAtlas::sprite(const std::string& path, float out_w, float out_h) {
  Sprite& s = spriteAt(path);
  bool svg = isSvg(s.file);
  // A bitmap has one raster, filed under 0 x 0, whatever size is asked for; an SVG has one per
  // pair of bucketed sizes.
  int w = svg ? sizeBucket(out_w) : 0, h = svg ? sizeBucket(out_h) : 0;
  auto it = std::find_if(s.rasters.begin(), s.rasters.end(), [&](const Raster& r) { return r.w == w && r.h == h; });
  if (it == s.rasters.end()) {
    s.rasters.push_back(load(s, path, w, h));
    it = s.rasters.end() - 1;
  }
  it->used = frame_;
  // The pointer leads into the sprite's raster list, so it holds only until that list changes,
  // through another size being loaded or endFrame() dropping one.
  return it->shows ? &it->placed : nullptr;
}

// Returns a raster in every case; with shows false it stands for a failure or a fully transparent
// image. The caller keeps it, so the file is not read again while it stays in use. The reported
// flag belongs to the sprite, so a bad file asked for in several sizes is named once.
SpriteAtlas::Raster SpriteAtlas::load(Sprite& sprite, const std::string& path, int w, int h) {
  Raster raster;
  raster.w = w;
  raster.h = h;
  raster.used = frame_;
  if (sprite.file.empty()) {
    if (!sprite.reported) std::cerr << "nightwall: sprite \"" << path << "\" has no .svg or .png file; it is not drawn\n";
    sprite.reported = true;
    return raster;
  }
  SDL_Surface* loaded = nullptr;
  if (isSvg(sprite.file)) {
    if (SDL_RWops* rw = SDL_RWFromFile(sprite.file.c_str(), "rb")) {
      loaded = IMG_LoadSizedSVG_RW(rw, w, h);
      SDL_RWclose(rw);
    }
  } else {
    loaded = IMG_Load(sprite.file.c_str());
  }
  SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!argb) {
    if (!sprite.reported) std::cerr << "nightwall: sprite " << sprite.file << " cannot be read: " << SDL_GetError() << "\n";
    sprite.reported = true;
    return raster;
  }
  SDL_Rect kept = shownPart(argb);
  if (kept.w > 0 && place(argb, kept, raster.placed)) {
    raster.shows = true;
    // The part of the full image that was kept, as fractions. In a raster 100 wide with visible
    // columns 10 to 59, the kept part starts at 9 and is 52 wide, so u runs from 0.09 to 0.61.
    raster.placed.u0 = static_cast<float>(kept.x) / argb->w;
    raster.placed.v0 = static_cast<float>(kept.y) / argb->h;
    raster.placed.u1 = static_cast<float>(kept.x + kept.w) / argb->w;
    raster.placed.v1 = static_cast<float>(kept.y + kept.h) / argb->h;
  }
  SDL_FreeSurface(argb);
  return raster;
}

bool SpriteAtlas::place(SDL_Surface* raster, const SDL_Rect& kept, AtlasSprite& placed) {
  int w = kept.w + 2 * kGutter, h = kept.h + 2 * kGutter;
  int page = -1;
  SDL_Rect at;
  // A raster larger than half a page either way gets a page of its own, cut to its size, as it
  // would leave little room for others.
  if (w > kPageSize / 2 || h > kPageSize / 2) {
    page = newPage(w, h, true);
    at = {0, 0, w, h};
  } else if (!findRoom(w, h, page, at)) {
    page = newPage(kPageSize, kPageSize, false);
    // A fresh page has room for anything up to half its size, so this fails only when the page
    // could not be created.
    if (!findRoom(w, h, page, at)) return false;
  }
  if (page < 0) return false;
  Page& p = pages_[page];
  SDL_Rect inner{at.x + kGutter, at.y + kGutter, kept.w, kept.h};
  SDL_Rect from = kept;
  // Copies colour and alpha as they are; blending would mix them with the page's empty texels.
  SDL_SetSurfaceBlendMode(raster, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(raster, &from, p.surface, &inner);
  extrude(p.surface, inner);
  // The gutter is included, since it has to reach the texture as well.
  p.stale = unite(p.stale, at);
  ++p.rasters;
  placed.page = page;
  placed.rect = inner;
  return true;
}

// Shelves: rows of rasters of about one height, filled left to right, opened top to bottom.
bool SpriteAtlas::findRoom(int w, int h, int& page, SDL_Rect& at) {
  // A shelf takes rasters from three quarters of its height up to its full height: one of 40 takes
  // heights 30 to 40. Lower ones would waste the space above them. Room on a shelf is not given
  // back when a raster is dropped; it returns when the whole page is freed.
  for (size_t i = 0; i < pages_.size(); ++i) {
    Page& p = pages_[i];
    if (!p.surface || p.dedicated) continue;
    for (Shelf& s : p.shelves)
      if (h <= s.h && h * 4 >= s.h * 3 && s.next_x + w <= kPageSize) {
        at = {s.next_x, s.y, w, h};
        s.next_x += w;
        page = static_cast<int>(i);
        return true;
      }
    int top = p.shelves.empty() ? 0 : p.shelves.back().y + p.shelves.back().h;
    if (top + h <= kPageSize) {
      // The new shelf starts with this raster already on it, so its next free column is w.
      p.shelves.push_back({top, h, w});
      at = {0, top, w, h};
      page = static_cast<int>(i);
      return true;
    }
  }
  return false;
}

int SpriteAtlas::newPage(int w, int h, bool dedicated) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return -1;
  SDL_FillRect(surface, nullptr, 0);
  // A freed slot is used again before the list grows, and no slot is removed, so the page numbers
  // held by other rasters stay right.
  auto slot = std::find_if(pages_.begin(), pages_.end(), [](const Page& p) { return !p.surface; });
  if (slot == pages_.end()) slot = pages_.insert(pages_.end(), Page{});
  *slot = Page{};
  slot->surface = surface;
  slot->dedicated = dedicated;
  return static_cast<int>(slot - pages_.begin());
}

SDL_Texture* SpriteAtlas::texture(int page) {
  Page& p = pages_[page];
  if (!p.texture) {
    p.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.surface->w,
                                  p.surface->h);
    if (!p.texture) return nullptr;
    SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeLinear);
    // A new texture has undefined contents, so the whole page has to be uploaded, not just the
    // latest additions.
    p.stale = {0, 0, p.surface->w, p.surface->h};
  }
  if (p.stale.w > 0) {
    // The upload starts at the stale area's first texel, at 4 bytes each; the page's pitch then
    // leads from row to row.
    const uint8_t* from = static_cast<const uint8_t*>(p.surface->pixels) + p.stale.y * p.surface->pitch + p.stale.x * 4;
    SDL_UpdateTexture(p.texture, &p.stale, from, p.surface->pitch);
    p.stale = {0, 0, 0, 0};
  }
  return p.texture;
}

void SpriteAtlas::freeRaster(const Raster& raster) {
  if (!raster.shows) return;
  Page& p = pages_[raster.placed.page];
  // Other rasters still live on this page, so its pixels must stay.
  if (--p.rasters > 0) return;
  if (p.texture) SDL_DestroyTexture(p.texture);
  SDL_FreeSurface(p.surface);
  // The slot is emptied rather than erased, which also clears its shelves and leaves it for
  // newPage() to fill.
  p = Page{};
}

void SpriteAtlas::endFrame() {
  // The count moves on first, so a raster used in the frame just drawn has an age of 1 here.
  ++frame_;
  for (auto& [path, sprite] : sprites_) {
    auto& rasters = sprite.rasters;
    for (size_t i = 0; i < rasters.size();) {
      if (frame_ - rasters[i].used > kKeepFrames) {
        freeRaster(rasters[i]);
        // The next raster slides into position i, so i does not advance.
        rasters.erase(rasters.begin() + static_cast<ptrdiff_t>(i));
      } else {
        ++i;
      }
    }
  }
}

// Emptied slots remain in the list, so its length would count too many.
int SpriteAtlas::pageCount() const {
  return static_cast<int>(std::count_if(pages_.begin(), pages_.end(), [](const Page& p) { return p.surface; }));
}

}  // namespace host
