// Art preview for the content author: rasterises SVGs exactly as the game does (SDL2_image)
// and draws skeleton animations as frame strips, checking every skeleton on the way.
//
//   nightwall_artview svg <assets> <sprite path> <out.png> [scale]
//   nightwall_artview sheet <assets> <out.png> <bg rgb hex> <sprite path>...
//   nightwall_artview skel <assets> <anim path> <out.png> [px per unit] [frames] [cell units] [origin line 0..1]
//   nightwall_artview pose <assets> <anim path> <out.png> <animation> <t> <px per unit> <w> <h> <ox> [oy]
//   nightwall_artview check <assets> <anim path>...
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace {

using Json = nlohmann::json;

// Set by main before a command runs; sprite and skeleton paths are joined to it and given without
// their extension.
std::string g_assets;
// Raised by fail and never reset. The commands that go on after a fault turn a count above zero
// into exit status 1 when they end.
int g_errors = 0;

// Reports and counts a fault but does not stop, so the caller decides whether to skip the item,
// carry on or give up.
void fail(const std::string& where, const std::string& what) {
  std::fprintf(stderr, "%s: %s\n", where.c_str(), what.c_str());
  ++g_errors;
}

std::string spriteFile(const std::string& path) { return g_assets + "/" + path + ".svg"; }

// Loads an SVG scaled by `scale` of its design size, as the game's loader does.
SDL_Surface* loadSvg(const std::string& path, float scale) {
  // The stream stays open through both decodes below, and this function closes it on every path.
  SDL_RWops* rw = SDL_RWFromFile(spriteFile(path).c_str(), "rb");
  if (!rw) return nullptr;
  // A first decode at design size, done just to learn the width and height that `scale`
  // multiplies.
  SDL_Surface* natural = IMG_LoadSVG_RW(rw);
  if (!natural) { SDL_RWclose(rw); return nullptr; }
  // A tiny scale must not round a side to nothing: a 10 pixel side at scale 0.01 rounds to 0 and
  // is raised to 1.
  int w = std::max(1, int(std::lround(natural->w * scale)));
  int h = std::max(1, int(std::lround(natural->h * scale)));
  SDL_FreeSurface(natural);
  // The first decode has read the stream, so it must go back to the start before the second one.
  SDL_RWseek(rw, 0, RW_SEEK_SET);
  SDL_Surface* sized = IMG_LoadSizedSVG_RW(rw, w, h);
  SDL_RWclose(rw);
  if (!sized) return nullptr;
  // Gives the caller one known pixel format, in a surface the caller must free.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(sized, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(sized);
  return rgba;
}

// An opaque picture in memory. The software renderer draws straight into the surface, so the
// surface is made first and freed last.
struct Canvas {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  Canvas(int w, int h, Uint32 bg) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
    // Unpacks 0xRRGGBB: 0x2a2f38 gives red 42, green 47 and blue 56.
    SDL_SetRenderDrawColor(renderer, (bg >> 16) & 255, (bg >> 8) & 255, bg & 255, 255);
    SDL_RenderClear(renderer);
  }
  ~Canvas() { SDL_DestroyRenderer(renderer); SDL_FreeSurface(surface); }
  // SDL may hold draw calls back in a batch; presenting carries them out before the pixels are
  // written.
  void save(const std::string& out) { SDL_RenderPresent(renderer); IMG_SavePNG(surface, out.c_str()); }
};

struct Affine {  // x' = a x + b y + tx ; y' = c x + d y + ty
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  // The right-hand transform acts on a point first, so a parent goes on the left of its child.
  Affine operator*(const Affine& o) const {
    return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d,
            a * o.tx + b * o.ty + tx, c * o.tx + d * o.ty + ty};
  }
  // Scales first, then turns by `deg` degrees, then moves. With 90 degrees and unit scale the
  // point (1, 0) lands on (x, y + 1), which is counterclockwise while y points up.
  static Affine trs(float x, float y, float deg, float sx, float sy) {
    float r = deg * float(M_PI) / 180.f, cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, -sn * sy, sn * sx, cs * sy, x, y};
  }
};

// A change on top of the bone's own placement: position and rotation are added to it, scale
// multiplies it, and alpha fades the slots on that bone.
struct Key { float t, x, y, rotation, scale_x, scale_y, alpha; };
// `parent` is an index into Skeleton::bones, or -1 for a root.
struct Bone { std::string name; int parent; float x, y, rotation, sx, sy; };
// An image centred on (x, y) in the space of bone number `bone`; w and h are in skeleton units,
// not pixels.
struct Slot { int bone; std::string sprite; float x, y, rotation, w, h; };
// `keys` maps a bone's index to its keys; a bone without an entry keeps its setup pose.
struct Anim { std::string name; float duration; bool loop; std::map<int, std::vector<Key>> keys; };
struct Skeleton { std::vector<Bone> bones; std::vector<Slot> slots; std::vector<Anim> anims; };

// The default stands in for an absent field only; a field that holds something other than a number
// makes the JSON library throw.
float num(const Json& j, const char* k, float def) { return j.contains(k) ? j[k].get<float>() : def; }

// Reads a skeleton and reports every fault a player of the format would trip over.
bool loadSkeleton(const std::string& path, Skeleton& sk) {
  // False is returned just for a file that cannot be opened or parsed. Other reported faults are
  // counted and loading goes on, so one run can list several, and a caller must look at g_errors
  // as well as the result.
  std::ifstream in(g_assets + "/" + path + ".json");
  if (!in) { fail(path, "missing file"); return false; }
  Json j;
  try { j = Json::parse(in); } catch (const std::exception& e) { fail(path, e.what()); return false; }
  // Bone name to position in sk.bones; slots and animation keys are resolved through it.
  std::map<std::string, int> index;
  for (auto& b : j.at("bones")) {
    std::string name = b.at("name");
    int parent = -1;
    if (b.contains("parent")) {
      // Looking the parent up among the bones read so far forces parents to come first. drawPose
      // relies on that order to build its transforms in one pass. A bone that breaks it is
      // reported and kept as a root.
      auto it = index.find(b["parent"].get<std::string>());
      if (it == index.end()) fail(path, "bone " + name + " listed before its parent");
      else parent = it->second;
    }
    if (index.count(name)) fail(path, "duplicate bone " + name);
    // Must be taken before the push, while the size is still the index the new bone will get.
    index[name] = int(sk.bones.size());
    sk.bones.push_back({name, parent, num(b, "x", 0), num(b, "y", 0), num(b, "rotation", 0),
                        num(b, "scale_x", 1), num(b, "scale_y", 1)});
  }
  for (auto& s : j.at("slots")) {
    std::string bone = s.at("bone"), sprite = s.at("sprite");
    // Skipped rather than stored, because a slot has to carry a valid bone index.
    if (!index.count(bone)) { fail(path, "slot on unknown bone " + bone); continue; }
    if (!std::ifstream(spriteFile(sprite))) fail(path, "slot names missing sprite " + sprite);
    if (num(s, "width", 1) <= 0 || num(s, "height", 1) <= 0) fail(path, "slot " + sprite + " has no size");
    sk.slots.push_back({index[bone], sprite, num(s, "x", 0), num(s, "y", 0), num(s, "rotation", 0),
                        num(s, "width", 1), num(s, "height", 1)});
  }
  for (auto& [name, a] : j.at("animations").items()) {
    Anim an{name, a.at("duration").get<float>(), a.value("loop", false), {}};
    if (an.duration <= 0) fail(path, name + ": duration must be positive");
    for (auto& [bone, keys] : a.at("bones").items()) {
      if (!index.count(bone)) { fail(path, name + ": keys for unknown bone " + bone); continue; }
      std::vector<Key> ks;
      // Below any allowed time, so a first key at 0 passes the order check.
      float last = -1;
      for (auto& k : keys) {
        Key key{k.at("t").get<float>(), num(k, "x", 0), num(k, "y", 0), num(k, "rotation", 0),
                num(k, "scale_x", 1), num(k, "scale_y", 1), num(k, "alpha", 1)};
        // Equal times are allowed and make a jump: sample ends on the earlier key at that moment
        // and starts from the later one just after it.
        if (key.t < last) fail(path, name + "/" + bone + ": keys out of order");
        // The small margin lets a last key sit on the end in spite of rounding: with a duration of
        // 1, a key at 1.00005 passes and one at 1.001 does not.
        if (key.t < 0 || key.t > an.duration + 1e-4f) fail(path, name + "/" + bone + ": key outside the animation");
        last = key.t;
        ks.push_back(key);
      }
      if (ks.empty()) fail(path, name + "/" + bone + ": no keys");
      an.keys[index[bone]] = ks;
    }
    sk.anims.push_back(an);
  }
  return true;
}

// Needs at least one key, in time order. Outside the keyed range the nearest end key holds; inside
// it the values are mixed linearly.
Key sample(const std::vector<Key>& ks, float t) {
  if (t <= ks.front().t) return ks.front();
  for (size_t i = 1; i < ks.size(); ++i) {
    if (t <= ks[i].t) {
      const Key &p = ks[i - 1], &n = ks[i];
      // The fraction of the way from p to n: between keys at 0 and 0.5, t = 0.2 gives 0.4, so x
      // going from 0 to 10 is 4.
      float f = n.t > p.t ? (t - p.t) / (n.t - p.t) : 1;
      auto mix = [f](float u, float v) { return u + (v - u) * f; };
      // Rotation is mixed as a plain number with no shortest way round, so 350 to 10 turns back
      // through 180.
      return {t, mix(p.x, n.x), mix(p.y, n.y), mix(p.rotation, n.rotation), mix(p.scale_x, n.scale_x),
              mix(p.scale_y, n.scale_y), mix(p.alpha, n.alpha)};
    }
  }
  return ks.back();
}

// Sprite cache at the preview's resolution.
std::map<std::string, SDL_Texture*> g_textures;
// The key is the sprite alone, so the first slot to use a sprite fixes its resolution for later
// slots. A null result is stored too, which keeps a missing file from being tried again for each
// frame. The textures belong to renderer `r` and end with it, so the cache serves one renderer per
// run.
SDL_Texture* texture(SDL_Renderer* r, const std::string& sprite, float px_per_unit, const Slot& slot) {
  auto it = g_textures.find(sprite);
  if (it != g_textures.end()) return it->second;
  SDL_Surface* natural = loadSvg(sprite, 1);
  SDL_Texture* tex = nullptr;
  if (natural) {
    // Twice the pixels needed on the more demanding side, to stay sharp when bones enlarge it. A
    // 100 x 50 image in a 2 x 1 slot at 60 pixels per unit gets max(1.2, 1.2) * 2 = 2.4, or 240
    // pixels across for 120 drawn.
    float scale = std::max(slot.w * px_per_unit / natural->w, slot.h * px_per_unit / natural->h) * 2;
    SDL_FreeSurface(natural);
    SDL_Surface* s = loadSvg(sprite, scale);
    tex = SDL_CreateTextureFromSurface(r, s);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(s);
  }
  g_textures[sprite] = tex;
  return tex;
}

// Draws the pose at time t with the feet (origin) at (ox, oy) on the canvas, y up.
void drawPose(SDL_Renderer* r, const Skeleton& sk, const Anim* an, float t, float ox, float oy, float ppu) {
  // Each bone's transform to skeleton space. One pass is enough because loadSkeleton gives a bone
  // a parent only from earlier in the list.
  std::vector<Affine> world(sk.bones.size());
  std::vector<float> alpha(sk.bones.size(), 1);
  for (size_t i = 0; i < sk.bones.size(); ++i) {
    const Bone& b = sk.bones[i];
    // The neutral key: nothing added, scales and alpha of 1. It leaves a bone in its setup pose
    // when it has no keys or `an` is null.
    Key k{0, 0, 0, 0, 1, 1, 1};
    if (an) {
      auto it = an->keys.find(int(i));
      if (it != an->keys.end()) k = sample(it->second, t);
    }
    Affine local = Affine::trs(b.x + k.x, b.y + k.y, b.rotation + k.rotation, b.sx * k.scale_x, b.sy * k.scale_y);
    world[i] = b.parent >= 0 ? world[b.parent] * local : local;
    // Alpha is not inherited: fading a parent bone leaves the slots on its children as they are.
    alpha[i] = k.alpha;
  }
  // Units to pixels, with y flipped because canvas rows count downwards. At 60 pixels per unit and
  // origin (100, 200), the point (1, 2) lands on (160, 80).
  Affine screen{ppu, 0, 0, -ppu, ox, oy};
  // Slots are drawn in file order, so a later one covers an earlier one.
  for (const Slot& s : sk.slots) {
    SDL_Texture* tex = texture(r, s.sprite, ppu, s);
    if (!tex) continue;
    Affine m = screen * world[s.bone] * Affine::trs(s.x, s.y, s.rotation, 1, 1);
    float hw = s.w / 2, hh = s.h / 2;
    // Corners run top left, top right, bottom right, bottom left. The positive y corners take v =
    // 0, the top row of the image, since y still points up here.
    float cx[4] = {-hw, hw, hw, -hw}, cy[4] = {hh, hh, -hh, -hh}, u[4] = {0, 1, 1, 0}, v[4] = {0, 0, 1, 1};
    SDL_Vertex vert[4];
    // Clamped before the conversion, as an alpha of 1.2 would give 306, which does not fit in a
    // byte.
    Uint8 a = Uint8(std::clamp(alpha[s.bone], 0.f, 1.f) * 255);
    for (int i = 0; i < 4; ++i) {
      vert[i].position = {m.a * cx[i] + m.b * cy[i] + m.tx, m.c * cx[i] + m.d * cy[i] + m.ty};
      vert[i].color = {255, 255, 255, a};
      vert[i].tex_coord = {u[i], v[i]};
    }
    // Two triangles that share the diagonal from corner 0 to corner 2.
    int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(r, tex, vert, 4, idx, 6);
  }
}

// As in the other commands, 2 means wrong arguments and 1 a reported fault; main returns the value
// as the exit status.
int cmdSvg(int argc, char** argv) {
  if (argc < 5) return 2;
  float scale = argc > 5 ? std::stof(argv[5]) : 1;
  SDL_Surface* s = loadSvg(argv[3], scale);
  if (!s) { fail(argv[3], IMG_GetError()); return 1; }
  IMG_SavePNG(s, argv[4]);
  SDL_FreeSurface(s);
  return 0;
}

int cmdSheet(int argc, char** argv) {
  if (argc < 6) return 2;
  Uint32 bg = std::stoul(argv[4], nullptr, 16);
  std::vector<SDL_Surface*> items;
  // Starts with the left margin, then each sprite adds its width and 16 more: widths 100 and 50
  // give 16 + 116 + 66 = 198.
  int w = 16, h = 0;
  for (int i = 5; i < argc; ++i) {
    SDL_Surface* s = loadSvg(argv[i], 1);
    // The sprites that do load are still drawn and saved, though the exit status becomes 1.
    if (!s) { fail(argv[i], "cannot load"); continue; }
    items.push_back(s);
    w += s->w + 16;
    h = std::max(h, s->h);
  }
  Canvas c(w, h + 32, bg);
  int x = 16;
  for (SDL_Surface* s : items) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(c.renderer, s);
    SDL_Rect dst{x, 16, s->w, s->h};
    SDL_RenderCopy(c.renderer, t, nullptr, &dst);
    SDL_DestroyTexture(t);
    x += s->w + 16;
    SDL_FreeSurface(s);
  }
  c.save(argv[3]);
  return g_errors ? 1 : 0;
}

// Draws one row per animation and one column per frame.
int cmdSkel(int argc, char** argv) {
  if (argc < 5) return 2;
  float ppu = argc > 5 ? std::stof(argv[5]) : 60;
  int frames = argc > 6 ? std::stoi(argv[6]) : 8;
  Skeleton sk;
  if (!loadSkeleton(argv[3], sk)) return 1;
  // Bounds of the setup pose give the cell size; animations get generous margins.
  float cell_w = 0, cell_h = 0;
  for (const Slot& s : sk.slots) {
    cell_w = std::max(cell_w, std::fabs(s.x) + s.w);
    cell_h = std::max(cell_h, std::fabs(s.y) + s.h);
  }
  float extent = 0;
  // Bone offsets count from their own parent and are not summed along the chain, so this is a
  // rough reach, not an exact bound.
  for (const Bone& b : sk.bones) extent = std::max(extent, std::fabs(b.x) + std::fabs(b.y));
  // With a largest extent of 2 the cell is 2 * 2.2 + 0.6 = 5 units, or 300 pixels at 60 per unit.
  float size = argc > 7 ? std::stof(argv[7]) : std::max({cell_w, cell_h, extent}) * 2.2f + 0.6f;
  float ground = argc > 8 ? std::stof(argv[8]) : 0.62f;  // height of the origin line in a cell
  int cw = int(size * ppu), ch = int(size * ppu);
  Canvas c(cw * frames, ch * int(sk.anims.size()), 0x2a2f38);
  for (size_t row = 0; row < sk.anims.size(); ++row) {
    const Anim& an = sk.anims[row];
    for (int f = 0; f < frames; ++f) {
      // A loop's end is its start again, so the end is left out: 8 frames of 0.8 s step by 0.1 and
      // stop at 0.7. A one-shot divides by 7 and its last column shows 0.8. The inner max avoids
      // dividing by zero for a single frame.
      float t = an.duration * f / (an.loop ? frames : std::max(1, frames - 1));
      // Two pixels less than the cell's pitch leave a line of background between neighbours.
      SDL_Rect cell{f * cw, int(row) * ch, cw - 2, ch - 2};
      SDL_SetRenderDrawColor(c.renderer, (row + f) % 2 ? 0x50 : 0x64, 0x66, 0x70, 255);
      SDL_RenderFillRect(c.renderer, &cell);
      // `ground` is counted from the top of the cell: 0.62 of 300 pixels puts the origin 186
      // pixels down.
      float ox = f * cw + cw / 2.f, oy = int(row) * ch + ch * ground;
      SDL_SetRenderDrawColor(c.renderer, 0x90, 0x90, 0x40, 255);
      SDL_RenderDrawLine(c.renderer, f * cw, int(oy), f * cw + cw - 2, int(oy));
      drawPose(c.renderer, sk, &an, t, ox, oy, ppu);
    }
    // The picture carries no labels, so this listing tells which row is which.
    std::printf("%s: row %zu = %s (%.2f s%s)\n", argv[3], row, an.name.c_str(), an.duration, an.loop ? ", loop" : "");
  }
  c.save(argv[4]);
  return g_errors ? 1 : 0;
}

// One frame on a transparent canvas of w x h units with the origin at (ox, oy) units from the
// top left, for composing mock-up screens.
int cmdPose(int argc, char** argv) {
  if (argc < 11) return 2;
  Skeleton sk;
  if (!loadSkeleton(argv[3], sk)) return 1;
  std::string anim = argv[5];
  float t = std::stof(argv[6]), ppu = std::stof(argv[7]), w = std::stof(argv[8]), h = std::stof(argv[9]);
  // Without an oy the origin sits on the bottom edge, so the figure stands on it.
  float ox = std::stof(argv[10]), oy = argc > 11 ? std::stof(argv[11]) : h;
  const Anim* an = nullptr;
  // A name that matches nothing leaves `an` null, and drawPose then shows the setup pose.
  for (const Anim& a : sk.anims) if (a.name == anim) an = &a;
  // Canvas is not used here because it fills with alpha 255, and this picture needs a clear
  // background.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, int(w * ppu), int(h * ppu), 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
  SDL_RenderClear(r);
  drawPose(r, sk, an, t, ox * ppu, oy * ppu, ppu);
  SDL_RenderPresent(r);
  IMG_SavePNG(surface, argv[4]);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  return g_errors ? 1 : 0;
}

int cmdCheck(int argc, char** argv) {
  for (int i = 3; i < argc; ++i) {
    Skeleton sk;
    // The result can be ignored, since a failed load has already been counted in g_errors.
    loadSkeleton(argv[i], sk);
  }
  if (!g_errors) std::printf("%d skeletons OK\n", argc - 3);
  return g_errors ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: nightwall_artview svg|sheet|skel|check <assets> ...\n");
    return 2;
  }
  // Drawing goes through software renderers into memory surfaces, so no window or display is
  // needed.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_Init(0);
  g_assets = argv[2];
  std::string cmd = argv[1];
  // An unknown command ends with 2, the same as missing arguments.
  int rc = cmd == "svg" ? cmdSvg(argc, argv) : cmd == "sheet" ? cmdSheet(argc, argv)
         : cmd == "skel" ? cmdSkel(argc, argv) : cmd == "pose" ? cmdPose(argc, argv)
         : cmd == "check" ? cmdCheck(argc, argv) : 2;
  SDL_Quit();
  return rc;
}
