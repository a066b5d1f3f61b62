/*
 * Loads sprite art into textures, one per resource path and raster size. sprite() finds the file
 * through fileOf(), rounds SVG sizes with sizeBucket() and calls load() only for a key not yet in
 * the map. Failures are stored as null textures, so later calls with that key return null without
 * loading or reporting again.
 */
#include "host/backend/texture_cache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "host/templates.h"

namespace host {

namespace {

constexpr int kMinRaster = 16;
constexpr int kMaxRaster = 2048;

bool isSvg(const std::string& file) { return file.size() > 4 && file.compare(file.size() - 4, 4, ".svg") == 0; }

}  // namespace

int sizeBucket(float px) {
  // The negated test also sends NaN to the minimum.
  if (!(px > kMinRaster)) return kMinRaster;
  if (px >= kMaxRaster) return kMaxRaster;
  int n = static_cast<int>(std::ceil(px));
  int octave = 1;
  while (octave * 2 <= n) octave *= 2;
  // For 100.5, n is 101, the octave 64 and the step 16, giving 112. Since n is at least 17 here,
  // the octave is at least 16 and the step never 0.
  int step = octave / 4;
  return std::min(kMaxRaster, (n + step - 1) / step * step);
}

const std::string& TextureCache::fileOf(const std::string& path) {
  auto it = files_.find(path);
  if (it == files_.end()) it = files_.emplace(path, Templates::instance().spriteFile(path)).first;
  // References into an unordered_map survive rehashing, so the result stays valid as more paths
  // are added.
  return it->second;
}

SDL_Texture* TextureCache::sprite(const std::string& path, float out_w, float out_h) {
  const std::string& file = fileOf(path);
  bool svg = isSvg(file);
  // Art other than SVG has one size, so 0 x 0 gives it a single key however large it is drawn.
  int w = svg ? sizeBucket(out_w) : 0, h = svg ? sizeBucket(out_h) : 0;
  std::string key = path + '|' + std::to_string(w) + 'x' + std::to_string(h);
  if (auto* e = textures_.find(key)) return e->texture;
  return textures_.put(key, load(path, file, w, h)).texture;
}

SDL_Texture* TextureCache::load(const std::string& path, const std::string& file, int w, int h) {
  if (file.empty()) {
    std::cerr << "nightwall: sprite \"" << path << "\" has no .svg or .png file; it is not drawn\n";
    return nullptr;
  }
  SDL_Surface* surface = nullptr;
  if (isSvg(file)) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (rw) {
      surface = IMG_LoadSizedSVG_RW(rw, w, h);
      SDL_RWclose(rw);
    }
  } else {
    surface = IMG_Load(file.c_str());
  }
  if (!surface) {
    std::cerr << "nightwall: sprite " << file << " cannot be read: " << SDL_GetError() << "\n";
    return nullptr;
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (!texture) {
    std::cerr << "nightwall: sprite " << file << " cannot become a texture: " << SDL_GetError() << "\n";
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

}  // namespace host
