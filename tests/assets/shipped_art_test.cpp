// The art the game ships, loaded the way the game loads it: every skeleton through the host's
// loader with the animations the game plays, and every sprite the game names rasterised by
// SDL_image into a picture that actually shows something.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "host/anim/skeleton_data.h"
#include "host/content_error.h"
#include "host/engine.h"
#include "host/templates.h"

namespace {

namespace fs = std::filesystem;

class ShippedArtTest : public ::testing::Test {
 protected:
  ShippedArtTest() : engine(host::Engine::Options{}) {}
  host::Engine engine;
};

struct Want {
  const char* skeleton;
  const char* animation;
  float duration;
  bool loop;
};

// Durations that are game rules: the gunner's "gj" sets the rate of fire, an enemy's "gj" the
// strike rhythm, "aid" the flinch, "efx_bmob" how long an explosion can hit; the task overlay's
// bar fills in the 1.5 s a shelter task takes.
std::vector<Want> wanted() {
  std::vector<Want> w = {
      {"anim/gunner", "dj", 1.0f, true},      {"anim/gunner", "xz", 0.5f, true},
      {"anim/gunner", "gj", 0.3f, false},     {"anim/gunner", "add_hp", 0.6f, false},
      {"anim/hit_efx", "hit_efx", 0.25f, false}, {"anim/efx_dead", "efx_dead", 0.5f, false},
      {"anim/efx_fire", "fire", 0.4f, true},  {"anim/efx_add_hp", "add_hp", 0.6f, false},
      {"anim/efx_wudi", "wudi", 1.0f, true},  {"anim/zha", "dj", 1.0f, true},
      {"anim/efx_bmob", "efx_bmob", 0.5f, false}, {"anim/efx_bmob2", "efx_bmob", 0.5f, false},
      {"anim/bzh", "bzh", 0.4f, false},       {"anim/ui_doing", "ing", 1.5f, false},
  };
  for (const char* who : {"anim/enemy0", "anim/enemy1", "anim/enemy2", "anim/enemy3", "anim/enemy4",
                          "anim/enemy5", "anim/boss0", "anim/boss1"}) {
    w.push_back({who, "dj", 1.0f, true});
    w.push_back({who, "xz", 0.6f, true});
    w.push_back({who, "gj", 0.6f, false});
    w.push_back({who, "aid", 0.15f, false});
    w.push_back({who, "shf", 0.8f, false});
  }
  return w;
}

TEST_F(ShippedArtTest, EverySkeletonLoadsWithTheAnimationsTheGamePlays) {
  for (const Want& w : wanted()) {
    SCOPED_TRACE(std::string(w.skeleton) + " " + w.animation);
    std::shared_ptr<const host::SkeletonData> data;
    try {
      data = host::SkeletonData::load(w.skeleton);
    } catch (const host::ContentError& e) {
      FAIL() << e.what();
    }
    auto it = data->animations.find(w.animation);
    ASSERT_NE(it, data->animations.end());
    EXPECT_NEAR(it->second.duration, w.duration, 1e-4);
    EXPECT_EQ(it->second.loop, w.loop);
    EXPECT_FALSE(it->second.bones.empty()) << "an animation that moves nothing";
  }
}

// A loop that ends on another pose than it starts jumps once per cycle.
TEST_F(ShippedArtTest, LoopsEndOnTheirFirstPose) {
  for (const auto& entry : fs::directory_iterator(NIGHTWALL_ASSETS "/anim")) {
    std::string path = "anim/" + entry.path().stem().string();
    auto data = host::SkeletonData::load(path);
    for (const auto& [name, anim] : data->animations) {
      if (!anim.loop) continue;
      for (const auto& [bone, keys] : anim.bones) {
        SCOPED_TRACE(path + " " + name + " bone " + data->bones[bone].name);
        const host::BoneKey &a = keys.front(), &b = keys.back();
        EXPECT_NEAR(a.t, 0.f, 1e-4);
        EXPECT_NEAR(b.t, anim.duration, 1e-4);
        EXPECT_NEAR(a.x, b.x, 1e-3);
        EXPECT_NEAR(a.y, b.y, 1e-3);
        EXPECT_NEAR(a.rotation, b.rotation, 1e-2);
        EXPECT_NEAR(a.scale_x, b.scale_x, 1e-3);
        EXPECT_NEAR(a.scale_y, b.scale_y, 1e-3);
        EXPECT_NEAR(a.alpha, b.alpha, 1e-3);
      }
    }
  }
}

// Fraction of pixels that are not fully transparent.
double coverage(SDL_Surface* s) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  long shown = 0;
  for (int y = 0; y < rgba->h; ++y) {
    const Uint8* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) shown += row[x * 4 + 3] > 8;
  }
  double f = double(shown) / (double(rgba->w) * rgba->h);
  SDL_FreeSurface(rgba);
  return f;
}

// Every sprite a scene, template or the game's code names, plus every skeleton part.
std::vector<std::string> shippedSprites() {
  std::vector<std::string> out;
  for (const char* dir : {"art", "game"})
    for (const auto& entry : fs::directory_iterator(fs::path(NIGHTWALL_ASSETS) / dir))
      if (entry.path().extension() == ".svg") out.push_back(std::string(dir) + "/" + entry.path().stem().string());
  out.push_back("btn_on");
  out.push_back("btn_off");
  return out;
}

TEST_F(ShippedArtTest, EverySpriteRasterisesToAVisiblePicture) {
  auto sprites = shippedSprites();
  for (const char* named : {"game/sp_room0", "game/sp_room1", "game/battle_bg0", "game/battle_bg1", "game/img_teach0",
                            "game/img_teach1", "game/img_ing_xiu", "game/img_ing_sao", "game/img_ing_search",
                            "game/img_head0", "game/img_head1", "game/img_head2", "game/img_head3",
                            "game/img_head4"})
    EXPECT_NE(std::find(sprites.begin(), sprites.end(), named), sprites.end()) << named;
  for (const std::string& sprite : sprites) {
    SCOPED_TRACE(sprite);
    std::string file = host::Templates::instance().spriteFile(sprite);
    ASSERT_FALSE(file.empty());
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    ASSERT_NE(rw, nullptr);
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, 64, 64);
    SDL_RWclose(rw);
    ASSERT_NE(s, nullptr) << IMG_GetError();
    // A shape the rasteriser cannot read leaves the picture empty; the thinnest real sprites
    // (the tracer, the contact shadow, the hit vignette) still cover a few percent.
    EXPECT_GT(coverage(s), 0.03);
    SDL_FreeSurface(s);
  }
}

}  // namespace
