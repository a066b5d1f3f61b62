// The atlas of sprite rasters: one raster per size step, only the part that shows kept (with the
// edge texels copied around it), rasters too large for a shared page on pages of their own, and
// the room of rasters not drawn for a while given back.
#include <gtest/gtest.h>

#include <SDL.h>

#include "host/backend/sprite_atlas.h"
#include "host/engine.h"

namespace {

struct Atlas : ::testing::Test {
  Atlas() {
    host::Engine::Options o;
    o.assets_dir = NIGHTWALL_TEST_DATA "/host";
    engine = std::make_unique<host::Engine>(o);
  }
  uint32_t texel(int page, int x, int y) const {
    const SDL_Surface& s = atlas.pixels(page);
    return static_cast<const uint32_t*>(s.pixels)[y * (s.pitch / 4) + x];
  }
  std::unique_ptr<host::Engine> engine;
  host::SpriteAtlas atlas{nullptr};
};

TEST_F(Atlas, OneRasterPerSizeStepWithItsMarginsLeftOut) {
  // game/framed is a 20 x 20 square in the middle of 40 x 40.
  const host::AtlasSprite* at_60 = atlas.sprite("game/framed", 60, 60);
  ASSERT_NE(at_60, nullptr);
  host::AtlasSprite kept = *at_60;
  EXPECT_EQ(atlas.sprite("game/framed", 58, 63)->rect.x, kept.rect.x) << "58 and 63 pixels share the step of 64";
  EXPECT_EQ(atlas.pageCount(), 1);
  const host::AtlasSprite* at_100 = atlas.sprite("game/framed", 100, 100);
  ASSERT_NE(at_100, nullptr);
  EXPECT_GT(at_100->rect.w, kept.rect.w) << "a larger step is another, larger raster";

  // Rasterised at 64: the square is texels 16 to 47, kept with one texel of margin.
  EXPECT_EQ(kept.rect.w, 34);
  EXPECT_EQ(kept.rect.h, 34);
  EXPECT_NEAR(kept.u0, 15.0f / 64, 1e-6);
  EXPECT_NEAR(kept.u1, 49.0f / 64, 1e-6);
  EXPECT_EQ(texel(kept.page, kept.rect.x, kept.rect.y) >> 24, 0u) << "the margin texel is clear";
  EXPECT_EQ(texel(kept.page, kept.rect.x + 1, kept.rect.y + 1), 0xff00ff00u) << "then the square";
  // The gutter around the kept part copies its edge, so filtering never reads a neighbour.
  EXPECT_EQ(texel(kept.page, kept.rect.x - 1, kept.rect.y + 5), texel(kept.page, kept.rect.x, kept.rect.y + 5));
  EXPECT_EQ(texel(kept.page, kept.rect.x + kept.rect.w, kept.rect.y + 5),
            texel(kept.page, kept.rect.x + kept.rect.w - 1, kept.rect.y + 5));
}

TEST_F(Atlas, LargeRastersGetPagesOfTheirOwn) {
  ASSERT_NE(atlas.sprite("game/framed", 40, 40), nullptr);
  const host::AtlasSprite* large = atlas.sprite("game/framed", 1500, 1500);
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(atlas.pageCount(), 2);
  EXPECT_GE(atlas.pixels(large->page).w, large->rect.w);
}

TEST_F(Atlas, RastersNotDrawnForAWhileGiveTheirRoomBack) {
  ASSERT_NE(atlas.sprite("game/framed", 40, 40), nullptr);
  ASSERT_NE(atlas.sprite("game/framed", 1500, 1500), nullptr);
  for (int frame = 0; frame < 700; ++frame) {
    ASSERT_NE(atlas.sprite("game/framed", 40, 40), nullptr);  // this one keeps being drawn
    atlas.endFrame();
  }
  EXPECT_EQ(atlas.pageCount(), 1) << "the large raster's page is gone, the small one stays";
  for (int frame = 0; frame < 700; ++frame) atlas.endFrame();
  EXPECT_EQ(atlas.pageCount(), 0);
  EXPECT_NE(atlas.sprite("game/framed", 40, 40), nullptr) << "and comes back when drawn again";
}

TEST_F(Atlas, MissingSpritesAreNotDrawn) {
  EXPECT_EQ(atlas.sprite("game/no_such_sprite", 40, 40), nullptr);
  EXPECT_EQ(atlas.sprite("game/no_such_sprite", 40, 40), nullptr) << "and not looked for again";
  EXPECT_EQ(atlas.pageCount(), 0);
}

}  // namespace
