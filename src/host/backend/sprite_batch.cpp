#include "host/backend/sprite_batch.h"

#include <algorithm>
#include <cmath>

namespace host {

void SpriteBatch::add(const Quad& quad, const AtlasSprite& sprite, Color tint, float u_from, float u_to) {
  // The atlas keeps the part [u0, u1] x [v0, v1] of the raster; the fill cuts that further.
  float from = std::max(u_from, sprite.u0), to = std::min(u_to, sprite.u1);
  if (!(to > from)) return;
  float span = sprite.u1 - sprite.u0;
  float k0 = (from - sprite.u0) / span, k1 = (to - sprite.u0) / span;
  const SDL_Rect& r = sprite.rect;
  entries_.push_back({quad, from, sprite.v0, to, sprite.v1, sprite.page, r, r.x + k0 * r.w, static_cast<float>(r.y),
                      r.x + k1 * r.w, static_cast<float>(r.y + r.h), tint});
}

void SpriteBatch::drawWithSdl(SDL_Renderer* renderer, SpriteAtlas& atlas) {
  for (size_t first = 0; first < entries_.size();) {
    int page = entries_[first].page;
    size_t end = first;
    vertices_.clear();
    indices_.clear();
    const SDL_Surface& pixels = atlas.pixels(page);
    float pw = static_cast<float>(pixels.w), ph = static_cast<float>(pixels.h);
    for (; end < entries_.size() && entries_[end].page == page; ++end) {
      const Entry& e = entries_[end];
      SDL_Color c{e.tint.r, e.tint.g, e.tint.b, e.tint.a};
      Quad q = e.shown(e.whole);
      ScreenPoint br = q.bottomRight();
      int base = static_cast<int>(vertices_.size());
      vertices_.push_back({{q.top_left.x, q.top_left.y}, c, {e.x0 / pw, e.y0 / ph}});
      vertices_.push_back({{q.top_right.x, q.top_right.y}, c, {e.x1 / pw, e.y0 / ph}});
      vertices_.push_back({{br.x, br.y}, c, {e.x1 / pw, e.y1 / ph}});
      vertices_.push_back({{q.bottom_left.x, q.bottom_left.y}, c, {e.x0 / pw, e.y1 / ph}});
      for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
    }
    if (SDL_Texture* texture = atlas.texture(page))
      SDL_RenderGeometry(renderer, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                         static_cast<int>(indices_.size()));
    first = end;
  }
  entries_.clear();
}

namespace {

// SDL's software renderer puts a copy on whole pixels: its corner and its size are cut down to
// whole numbers, then it is turned about the middle of that; a mirrored copy that is turned (not
// by a multiple of 90 degrees) lands one pixel over, towards its picture's left edge. Pictures
// drawn here land where they always have.
Quad whereSdlPutsIt(const Quad& q) {
  RectOnScreen r = rectOf(q);
  float w = std::trunc(r.w), h = std::trunc(r.h);
  if (w <= 0 || h <= 0) return q;
  float left = std::trunc(r.cx - r.w / 2), top = std::trunc(r.cy - r.h / 2);
  ScreenPoint across{(q.top_right.x - q.top_left.x) / r.w, (q.top_right.y - q.top_left.y) / r.w};
  ScreenPoint down{(q.bottom_left.x - q.top_left.x) / r.h, (q.bottom_left.y - q.top_left.y) / r.h};
  ScreenPoint centre{left + w / 2, top + h / 2};
  bool mirrored = across.x * down.y - across.y * down.x < 0;
  float turn = std::fmod(std::fabs(r.angle), 90.0f);
  if (mirrored && turn > 1e-3f && turn < 90 - 1e-3f) centre = {centre.x - across.x, centre.y - across.y};
  ScreenPoint corner{centre.x - (across.x * w + down.x * h) / 2, centre.y - (across.y * w + down.y * h) / 2};
  return {corner, {corner.x + across.x * w, corner.y + across.y * w}, {corner.x + down.x * h, corner.y + down.y * h}};
}

}  // namespace

void SpriteBatch::drawInto(const RasterTarget& target, float scale, ScreenPoint offset, const SpriteAtlas& atlas,
                           RasterWorkers& workers) {
  auto out = [&](ScreenPoint p) { return ScreenPoint{p.x * scale + offset.x, p.y * scale + offset.y}; };
  placed_.clear();
  float area = 0;
  for (const Entry& e : entries_) {
    Quad q = e.shown(whereSdlPutsIt({out(e.whole.top_left), out(e.whole.top_right), out(e.whole.bottom_left)}));
    ScreenPoint br = q.bottomRight();
    float top = std::min({q.top_left.y, q.top_right.y, q.bottom_left.y, br.y});
    float bottom = std::max({q.top_left.y, q.top_right.y, q.bottom_left.y, br.y});
    placed_.push_back({q, static_cast<int>(std::floor(top)), static_cast<int>(std::ceil(bottom))});
    RectOnScreen r = rectOf(q);
    area += r.w * r.h;
  }
  // A few small sprites are not worth waking the other threads for.
  int bands = area < kWorthSharing ? 1 : workers.threads() * kBandsPerThread;
  int band_rows = (target.clip.h + bands - 1) / bands;
  workers.run(bands, [&](int band) {
    RasterTarget part = target;
    part.clip.y = target.clip.y + band * band_rows;
    part.clip.h = std::min(band_rows, target.clip.y + target.clip.h - part.clip.y);
    if (part.clip.h <= 0) return;
    int last_row = part.clip.y + part.clip.h - 1;
    for (size_t i = 0; i < entries_.size(); ++i) {
      const Placed& p = placed_[i];
      if (p.y1 < part.clip.y || p.y0 > last_row) continue;
      const Entry& e = entries_[i];
      RasterSource source{&atlas.pixels(e.page), e.rect, e.x0, e.y0, e.x1, e.y1};
      rasterQuad(part, source, p.quad.top_left, p.quad.top_right, p.quad.bottom_left, e.tint);
    }
  });
  entries_.clear();
}

}  // namespace host
