// Sprite textures by resource path. SVG art is rasterised at the size it is drawn at, rounded
// up to a size step so that an animated size does not rasterise anew every frame; PNG art is
// loaded once. Textures belong to one SDL renderer.
#pragma once
#include <string>
#include <unordered_map>

#include "host/backend/texture_map.h"

namespace host {

// The raster size used for a sprite drawn px pixels wide (or tall): px rounded up to a
// quarter of its power of two (..., 64, 80, 96, 112, 128, 160, ...), at least 16, at most 2048.
int sizeBucket(float px);

class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The sprite at resource path (game/sp_room1) for drawing out_w x out_h output pixels;
  // null when it cannot be loaded (reported once on stderr).
  SDL_Texture* sprite(const std::string& path, float out_w, float out_h);
  // Ends a frame: frees rasters that have not been drawn for a few seconds.
  void endFrame() { textures_.endFrame(kKeepFrames); }

 private:
  static constexpr uint64_t kKeepFrames = 600;
  const std::string& fileOf(const std::string& path);
  SDL_Texture* load(const std::string& path, const std::string& file, int w, int h);

  SDL_Renderer* renderer_;
  TextureMap<std::string> textures_;
  std::unordered_map<std::string, std::string> files_;  // resource path -> file ("" if none)
};

}  // namespace host
