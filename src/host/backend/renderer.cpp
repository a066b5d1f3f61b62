/*
 * Draws the engine's scene through SDL: the world objects, then the screen objects, then the ad
 * overlay if it is showing. Sprites collect in a batch, while text and shapes go to SDL at once,
 * so both flush the batch first to keep the back to front order. A flush goes through SDL or, on a
 * software renderer with a fitting surface, straight into the pixels on the raster workers.
 * measureOutput has to run before any drawing, because sizes, text and flushes all use the scale,
 * offset and raster target it finds.
 */
#include "host/backend/renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "host/anim/skeleton_player.h"
#include "host/backend/ad_overlay.h"
#include "host/backend/draw_list.h"
#include "host/backend/screen_mapping.h"
#include "host/backend/stick_axes.h"
#include "host/engine.h"
#include "host/input/joystick.h"
#include "host/ui/widgets.h"

namespace host {

namespace {

// An unknown or empty word centres the text.
TextStyle::Align alignOf(const std::string& align) {
  if (align == "left") return TextStyle::Align::Left;
  if (align == "right") return TextStyle::Align::Right;
  return TextStyle::Align::Center;
}

// Sizes arrive as plain lists; a part with fewer than two numbers is skipped rather than read past
// its end.
bool hasSize(const std::vector<float>& size) { return size.size() >= 2; }

// The stick's parts: the knob's radius as a fraction of the stick's, and their shades.
constexpr float kKnobFraction = 0.42f;
// All four shades are white and differ in alpha alone; the hint pair is the fainter one.
const Color kStickBase{255, 255, 255, 46};
const Color kStickKnob{255, 255, 255, 140};
const Color kStickHintBase{255, 255, 255, 18};
const Color kStickHintKnob{255, 255, 255, 36};

}  // namespace

Renderer::Renderer(SDL_Renderer* target, SDL_Surface* software_target, int raster_threads)
    : target_(target),
      software_target_(software_target),
      sprites_(target),
      texts_(target),
      raster_threads_(raster_threads) {}
Renderer::~Renderer() = default;

bool Renderer::open(std::string& error) { return texts_.open(error); }

// Repeated for each frame, since the window's size and its surface can change between frames.
void Renderer::measureOutput() {
  float sx = 1, sy = 1;
  SDL_RenderGetScale(target_, &sx, &sy);
  output_scale_ = sx > 0 ? sx : 1;
  SDL_Rect viewport;
  SDL_RenderGetViewport(target_, &viewport);
  // SDL reports the viewport in scaled units, but the raster needs pixels: a viewport at y = 40
  // with scale 1.5 starts 60 pixels down.
  output_offset_ = {viewport.x * output_scale_, viewport.y * output_scale_};
  // Cleared first, so that every early return below leaves pixels null, which flushSprites takes
  // as the sign to draw with SDL.
  raster_ = RasterTarget{};
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(target_, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return;
  // A software renderer draws on a surface of its own or on its window's.
  SDL_Surface* pixels = software_target_;
  if (!pixels) {
    SDL_Window* window = SDL_RenderGetWindow(target_);
    pixels = window ? SDL_GetWindowSurface(window) : nullptr;
  }
  if (!pixels || !rasterFormat(pixels->format->format)) return;
  raster_.pixels = pixels;
  raster_.clip = {static_cast<int>(output_offset_.x), static_cast<int>(output_offset_.y),
                  static_cast<int>(viewport.w * output_scale_), static_cast<int>(viewport.h * output_scale_)};
  // rasterQuad limits its writes by this clip alone, so it must not reach beyond the surface.
  SDL_IntersectRect(&raster_.clip, &pixels->clip_rect, &raster_.clip);
}

void Renderer::flushSprites() {
  if (batch_.empty()) return;
  if (!raster_.pixels) {
    batch_.drawWithSdl(target_, sprites_);
    return;
  }
  SDL_RenderFlush(target_);  // what SDL was asked to draw first is in the pixels first
  batch_.drawInto(raster_, output_scale_, output_offset_, sprites_, rasterWorkers());
}

// Made on first use, so a renderer that draws through SDL starts no threads unless a caller asks
// for them, as OffscreenFrame does for the PNG.
RasterWorkers& Renderer::rasterWorkers() {
  if (!workers_) workers_ = std::make_unique<RasterWorkers>(raster_threads_);
  return *workers_;
}

void Renderer::drawFrame(Engine& engine) {
  measureOutput();
  // Shapes without a texture blend by this mode; with SDL's default their alpha would be ignored.
  SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
  if (Scene* scene = engine.scene()) {
    DrawLists lists = collectDrawables(*scene);
    Vec3 camera = engine.cameraCentre();
    for (SceneObject* obj : lists.world) drawObject(*obj, camera);
    for (SceneObject* obj : lists.screen) drawObject(*obj, camera);
  }
  if (engine.ads().showing()) drawAdOverlay(*this, engine);
  // Sprites added after the last text or shape are still waiting in the batch, and must be drawn
  // before the caches end their frame.
  flushSprites();
  sprites_.endFrame();
  texts_.endFrame();
}

// One object's parts, background first: panel, image, sprite, skeleton, then its text.
void Renderer::drawObject(SceneObject& obj, Vec3 camera) {
  Placement at = obj.worldPlacement();
  if (auto* panel = obj.getComponent<Panel>(); panel && hasSize(panel->size)) {
    Quad q = objectQuad(at, panel->size[0], panel->size[1], camera);
    // The smaller of the two scales keeps corners round on a stretched panel: scales 2 and 0.5
    // give a corner scaled by 0.5.
    float corner = panel->corner * std::min(std::fabs(at.scale.x), std::fabs(at.scale.y)) * kPixelsPerUnit;
    RectOnScreen r = rectOf(q);
    fillRoundedRect(r.cx, r.cy, r.w, r.h, corner, r.angle, Color::fromVector(panel->color));
  }
  // Decides which side the fill cuts; the flip itself is not made from this flag.
  bool mirrored = at.scale.x < 0;
  if (auto* image = obj.getComponent<Image>(); image && hasSize(image->size))
    drawSprite(image->sprite, objectQuad(at, image->size[0], image->size[1], camera), Color::fromVector(image->color),
               std::clamp(image->fill, 0.0f, 1.0f), mirrored);
  if (auto* sprite = obj.getComponent<SpriteRenderer>(); sprite && hasSize(sprite->size))
    drawSprite(sprite->sprite, objectQuad(at, sprite->size[0], sprite->size[1], camera), Color::fromVector(sprite->color));
  if (auto* skeleton = obj.getComponent<SkeletonPlayer>()) {
    skeleton->drawnPose(parts_);
    for (const SkeletonPlayer::Part& part : parts_) {
      // Adding 0.5 rounds to nearest: an alpha of 0.5 gives 127.5, then 128.
      uint8_t alpha = static_cast<uint8_t>(std::clamp(part.alpha, 0.0f, 1.0f) * 255 + 0.5f);
      Affine2 placed = Affine2::fromParts(part.x, part.y, part.rotation, part.scale_x, part.scale_y);
      drawSprite(part.sprite, partQuad(at, placed, part.width, part.height, camera), Color{255, 255, 255, alpha});
    }
  }
  if (auto* label = obj.getComponent<Label>()) drawLabel(obj, *label, camera);
  if (auto* stick = obj.getComponent<Joystick>()) drawJoystick(*stick);
}

void Renderer::drawLabel(SceneObject& obj, const Label& label, Vec3 camera) {
  Placement at = obj.worldPlacement();
  // font_size is pixels at scale 1; a screen-space object's world scale is one pixel's size.
  float unit = obj.inScreenSpace() ? screenFrameUnitsPerPixel() : 1.0f;
  // A screen-space object three units high in scale gets 3, so font_size 20 becomes 60 pixels. The
  // absolute value keeps the size positive on a flipped object.
  float scale = std::fabs(at.scale.y) / unit;
  TextStyle style;
  style.pixel_size = static_cast<int>(std::lround(label.font_size * scale));
  Color c = Color::fromVector(label.color);
  style.color = c;
  style.outline = Color::fromVector(label.outline);
  style.outline_width = static_cast<int>(std::lround(label.outline_width * scale));
  style.align = alignOf(label.align);
  ScreenPoint p = worldToScreen(at.pos.x, at.pos.y, camera);
  drawText(label.text, p.x, p.y, style, c.a, -at.rotation);
}

// x is the anchor that align refers to, y the vertical middle. Invisible text returns before the
// flush, so it does not split the sprite batch.
void Renderer::drawText(const std::string& utf8, float x, float y, TextStyle style, uint8_t alpha, float angle) {
  if (utf8.empty() || alpha == 0 || style.pixel_size <= 0) return;
  flushSprites();
  // Rasterised at the output's own pixel size, so text stays sharp in a large window.
  style.pixel_size = static_cast<int>(std::lround(style.pixel_size * output_scale_));
  style.outline_width = static_cast<int>(std::lround(style.outline_width * output_scale_));
  const auto* entry = texts_.text(utf8, style);
  if (!entry) return;
  // Back to logical units, because SDL applies the scale again when it copies: at scale 1.5 a text
  // 90 pixels wide becomes 60 here and covers 90 on the output.
  float w = entry->w / output_scale_, h = entry->h / output_scale_;
  float left = x - w / 2;
  if (style.align == TextStyle::Align::Left) left = x;
  if (style.align == TextStyle::Align::Right) left = x - w;
  SDL_FRect dst{left, y - h / 2, w, h};
  SDL_FPoint pivot{x - left, h / 2};  // texts turn about their anchor
  // A texture keeps its modulation between draws and the entry may be drawn again with another
  // alpha, so both are set each time.
  SDL_SetTextureColorMod(entry->texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(entry->texture, alpha);
  SDL_RenderCopyExF(target_, entry->texture, nullptr, &dst, angle, &pivot, SDL_FLIP_NONE);
}

// Queues the sprite without drawing it. The quad's size on the output, not its logical size, is
// what the sprite cache is asked for. With fill 0.25 the part shown runs from 0 to 0.25 of the
// source's width, or from 0.75 to 1 when mirrored.
void Renderer::drawSprite(const std::string& path, const Quad& q, Color tint, float fill, bool mirrored) {
  RectOnScreen r = rectOf(q);
  if (path.empty() || r.w <= 0 || r.h <= 0 || tint.a == 0 || fill <= 0) return;
  const AtlasSprite* sprite = sprites_.sprite(path, r.w * output_scale_, r.h * output_scale_);
  if (!sprite) return;
  // The fill cuts the right side of what is seen: of a mirrored sprite, the source's left.
  batch_.add(q, *sprite, tint, mirrored ? 1 - fill : 0, mirrored ? 1 : fill);
}

void Renderer::fillMesh(const ShapeMesh& mesh, Color c) {
  if (c.a == 0 || mesh.indices.empty()) return;
  flushSprites();
  SDL_Color colour{c.r, c.g, c.b, c.a};
  // xy holds x and y in turn, so 8 floats make 4 vertices.
  std::vector<SDL_Vertex> vertices(mesh.xy.size() / 2);
  for (size_t i = 0; i < vertices.size(); ++i) vertices[i] = {{mesh.xy[2 * i], mesh.xy[2 * i + 1]}, colour, {0, 0}};
  SDL_RenderGeometry(target_, nullptr, vertices.data(), static_cast<int>(vertices.size()), mesh.indices.data(),
                     static_cast<int>(mesh.indices.size()));
}

// The corner's segments follow its radius in output pixels: 30 pixels give 10, with limits of 4
// and 12, and a radius under half a pixel gets none.
void Renderer::fillRoundedRect(float cx, float cy, float w, float h, float radius, float angle, Color c) {
  float on_screen = radius * output_scale_;
  int segments = on_screen < 0.5f ? 0 : std::clamp(static_cast<int>(on_screen / 3), 4, 12);
  fillMesh(roundedRectMesh(cx, cy, w, h, radius, segments, angle), c);
}

// A radius of 100 at scale 1.5 gives 75 segments; the limits keep small circles round and large
// ones cheap.
void Renderer::fillCircle(float cx, float cy, float radius, Color c) {
  int segments = std::clamp(static_cast<int>(radius * output_scale_ / 2), 16, 96);
  fillMesh(circleMesh(cx, cy, radius, segments), c);
}

// While dragged, the stick is drawn at its own position; activated but not dragged, it shows as a
// faint hint at the rest position; otherwise nothing is drawn. The base comes before the knob,
// which lies on top.
void Renderer::drawJoystick(const Joystick& stick) {
  float knob = stick.radius * kKnobFraction;
  if (stick.dragged()) {
    drawStickPart(stick.base_sprite, stick.base_x, stick.base_y, stick.radius, kStickBase);
    drawStickPart(stick.knob_sprite, stick.knob_x, stick.knob_y, knob, kStickKnob);
  } else if (stick.activated()) {
    drawStickPart(stick.base_sprite, kStickRestX, kStickRestY, stick.radius, kStickHintBase);
    drawStickPart(stick.knob_sprite, kStickRestX, kStickRestY, knob, kStickHintKnob);
  }
}

// Without a sprite the part is a plain circle. With one, the alpha is doubled and capped: 46
// becomes 92, while 140 would be 280 and stays at 255.
void Renderer::drawStickPart(const std::string& sprite, float x, float y, float radius, Color plain) {
  if (sprite.empty()) {
    fillCircle(x, y, radius, plain);
    return;
  }
  Quad q{{x - radius, y - radius}, {x + radius, y - radius}, {x - radius, y + radius}};
  // The sprite keeps its own colours; the plain colour's alpha says how strongly it shows.
  drawSprite(sprite, q, Color{255, 255, 255, static_cast<uint8_t>(std::min(255, plain.a * 2))}, 1);
}

}  // namespace host
