// Rendered texts: every glyph the game shows, one texture per text and style, no pile-up of changing texts.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "host/backend/text_cache.h"

namespace {

// A text cache is opened on a small software renderer, so its textures can be made without a
// window. The tests ask it for glyphs and texts, compare the entries it hands back, and call
// endFrame() as a frame loop would to let old entries go. The surface, the renderer and the cache
// depend on one another in that order, so they are taken down in reverse.
class TextCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    target_ = SDL_CreateSoftwareRenderer(surface_);
    ASSERT_TRUE(target_) << SDL_GetError();
    cache_ = std::make_unique<host::TextCache>(target_);
    std::string error;
    ASSERT_TRUE(cache_->open(error)) << error;
  }
  void TearDown() override {
    cache_.reset();
    SDL_DestroyRenderer(target_);
    SDL_FreeSurface(surface_);
  }
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* target_ = nullptr;
  std::unique_ptr<host::TextCache> cache_;
};

}  // namespace

TEST_F(TextCacheTest, GameTextsHaveTheirGlyphs) {
  // A sample of the player-facing texts: days, the wall, dialogs, member types, the ad cover.
  const std::u32string texts[] = {U"第1日 白天", U"黑夜", U"圍牆", U"確定", U"知道了", U"廣告",
                                  U"建築師工程師獵犬飛行員工兵", U"點擊繼續"};
  // UTF-32 strings make each step of the loop one whole code point; UTF-8 would yield single
  // bytes.
  for (const auto& text : texts)
    for (char32_t c : text) EXPECT_TRUE(cache_->hasGlyph(c)) << "U+" << std::hex << uint32_t(c);
}

TEST_F(TextCacheTest, SameTextAndStyleShareOneTexture) {
  host::TextStyle style;
  const auto* a = cache_->text("第1日", style);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(cache_->text("第1日", style)->texture, a->texture);
  host::TextStyle outlined = style;
  outlined.outline = {0, 0, 0, 255};
  outlined.outline_width = 2;
  const auto* b = cache_->text("第1日", outlined);
  ASSERT_NE(b, nullptr);
  // The entry behind a is read again after more calls to text(), so adding another style must
  // leave it in place.
  EXPECT_NE(b->texture, a->texture);
  EXPECT_EQ(b->w, a->w + 4) << "the outline widens the text on both sides";
  EXPECT_EQ(cache_->text("", style), nullptr);
}

TEST_F(TextCacheTest, TextsThatChangeEveryFrameDoNotPileUp) {
  host::TextStyle style;
  for (int frame = 0; frame < 600; ++frame) {
    ASSERT_NE(cache_->text(std::to_string(frame), style), nullptr);
    ASSERT_NE(cache_->text("圍牆", style), nullptr);  // drawn every frame: kept
    cache_->endFrame();
  }
  // Without dropping anything the cache would hold 601 texts: the 600 numbers and the one repeated
  // text.
  EXPECT_LT(cache_->cached(), 100u);
}
