// Draws a frame of the running scene on an SDL renderer at the 1280x720 logical size: the
// world by depth, then the screen-space interface in tree order, the joystick, and the ad
// cover over everything. Shared by the window and by screenshots. Sprites and skeleton parts
// come from one atlas and are drawn in batches: as SDL triangles, or, on a software renderer,
// straight into its pixels.
//
// Sizes: sprites, images and panels are `size` in the object's local units times its world
// scale (100 logical pixels per unit; on screen-space objects that is one pixel per pixel).
// Texts are `font_size` logical pixels tall at scale 1, world and screen alike.
#pragma once
#include <memory>
#include <string>

#include "host/anim/skeleton_player.h"
#include "host/backend/quad_raster.h"
#include "host/backend/shape_mesh.h"
#include "host/backend/sprite_atlas.h"
#include "host/backend/sprite_batch.h"
#include "host/backend/sprite_quad.h"
#include "host/backend/text_cache.h"
#include "host/ui/color.h"

namespace host {

class Engine;
class SceneObject;
class Label;
class Image;
class Joystick;

class Renderer {
 public:
  // software_target: the surface a software renderer draws on, when it is not a window's;
  // raster_threads: how many threads draw its sprites (0: one per processor, see RasterWorkers).
  explicit Renderer(SDL_Renderer* target, SDL_Surface* software_target = nullptr, int raster_threads = 0);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Opens the font. False with a message naming the font file when it is missing.
  bool open(std::string& error);
  // Draws the whole frame; the caller clears before and presents after.
  void drawFrame(Engine& engine);
  // The threads that draw a software frame's sprites, for work on the same frame (saving it).
  RasterWorkers& rasterWorkers();

  // Drawing primitives in logical pixels, for the parts of the frame that are not objects.
  // A filled rectangle centred on (cx, cy), corners rounded by radius, turned angle degrees
  // clockwise about its centre.
  void fillRoundedRect(float cx, float cy, float w, float h, float radius, float angle, Color c);
  void fillCircle(float cx, float cy, float radius, Color c);
  // A text whose anchor (x, y) is its left edge, centre or right edge (by style.align) and
  // its vertical middle; style.pixel_size and outline_width are in logical pixels.
  void drawText(const std::string& utf8, float x, float y, TextStyle style, uint8_t alpha, float angle = 0);
  // The sprite over a quad, tinted by colour; fill keeps the part of it on the quad's left (of
  // a mirrored sprite, the source's right).
  void drawSprite(const std::string& path, const Quad& q, Color tint, float fill = 1, bool mirrored = false);

 private:
  void drawObject(SceneObject& obj, Vec3 camera);
  void drawLabel(SceneObject& obj, const Label& label, Vec3 camera);
  void drawJoystick(const Joystick& stick);
  // One part of the stick: its sprite, or a plain circle when it has none.
  void drawStickPart(const std::string& sprite, float x, float y, float radius, Color plain);
  void fillMesh(const ShapeMesh& mesh, Color c);
  // Where this frame goes: the output scale, and the pixels of a software target.
  void measureOutput();
  // Draws the sprites batched so far, before anything SDL draws on top of them.
  void flushSprites();

  SDL_Renderer* target_;
  SDL_Surface* software_target_;
  SpriteAtlas sprites_;
  SpriteBatch batch_;
  TextCache texts_;
  std::vector<SkeletonPlayer::Part> parts_;  // a skeleton's pose, kept from one to the next
  float output_scale_ = 1;   // output pixels per logical pixel
  ScreenPoint output_offset_;  // where the logical screen's corner is, in output pixels
  RasterTarget raster_;      // pixels == null: SDL draws the sprites
  int raster_threads_;
  std::unique_ptr<RasterWorkers> workers_;  // started by the first software frame
};

}  // namespace host
