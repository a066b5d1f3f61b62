// Sprite rasters packed into shared pages, so that a frame's sprites come from a few textures and
// are drawn as batches of triangles. SVG art is rasterised at the size it is drawn at, rounded up
// to a size step so that an animated size does not rasterise anew every frame; PNG art is loaded
// once. Rasters not drawn for a few seconds give their room back.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

namespace host {

// The raster size used for a sprite drawn px pixels wide (or tall): px rounded up to a
// quarter of its power of two (..., 64, 80, 96, 112, 128, 160, ...), at least 16, at most 2048.
int sizeBucket(float px);

// Where a raster lies in the atlas. Only the part of it that shows is kept (its transparent
// margins are left out but for one texel, which keeps the edges soft).
struct AtlasSprite {
  int page = 0;
  SDL_Rect rect{0, 0, 0, 0};        // the kept texels in the page
  float u0 = 0, v0 = 0, u1 = 1, v1 = 1;  // the kept part as fractions of the whole raster
};

class SpriteAtlas {
 public:
  // renderer: where the pages become textures when asked for (null: pixels only).
  explicit SpriteAtlas(SDL_Renderer* renderer);
  ~SpriteAtlas();
  SpriteAtlas(const SpriteAtlas&) = delete;
  SpriteAtlas& operator=(const SpriteAtlas&) = delete;

  // The sprite at resource path (game/sp_room1) for drawing out_w x out_h output pixels; null
  // when it cannot be loaded (reported once on stderr) or nothing of it shows.
  const AtlasSprite* sprite(const std::string& path, float out_w, float out_h);
  // A page's pixels: ARGB8888 with straight alpha, valid until endFrame().
  const SDL_Surface& pixels(int page) const { return *pages_[page].surface; }
  // A page as a texture of the renderer, with every raster placed so far in it.
  SDL_Texture* texture(int page);
  // Ends a frame: frees rasters that have not been drawn for a few seconds.
  void endFrame();
  // How many pages are in use.
  int pageCount() const;

 private:
  struct Shelf {
    int y, h, next_x;
  };
  struct Page {
    SDL_Surface* surface = nullptr;  // null: a free slot
    SDL_Texture* texture = nullptr;
    SDL_Rect stale{0, 0, 0, 0};      // pixels not yet in the texture
    std::vector<Shelf> shelves;
    bool dedicated = false;          // one large raster of its own
    int rasters = 0;
  };
  struct Raster {
    int w = 0, h = 0;  // the size bucket (0 x 0 for PNG art, which has one size)
    bool shows = false;
    AtlasSprite placed;
    uint64_t used = 0;
  };
  struct Sprite {
    std::string file;  // empty: no such sprite
    bool reported = false;
    std::vector<Raster> rasters;
  };
  static constexpr uint64_t kKeepFrames = 600;
  static constexpr int kPageSize = 1024;

  Sprite& spriteAt(const std::string& path);
  Raster load(Sprite& sprite, const std::string& path, int w, int h);
  bool place(SDL_Surface* raster, const SDL_Rect& kept, AtlasSprite& placed);
  bool findRoom(int w, int h, int& page, SDL_Rect& at);
  int newPage(int w, int h, bool dedicated);
  void freeRaster(const Raster& raster);

  SDL_Renderer* renderer_;
  std::unordered_map<std::string, Sprite> sprites_;
  std::vector<Page> pages_;
  uint64_t frame_ = 0;
};

}  // namespace host
