// The weapon panel: its level, price and lock marks, levels bought with meat and the damage
// they give from the next night on, and the unlock buttons' videos.
#include "support/core_fixture.h"

// Seeds a save, opens the weapon panel by day and presses its buttons through btnWeapon, then
// compares the Game fields, the panel's texts and the stored values. The save has to be filled
// before startGame, since the record is loaded there, and the panel is reached only through the
// day, the room and btnRoom(2). A purchase shows at once in the level and the price, but the shot
// damage follows only when the night is set up.
class WeaponTest : public CoreTest {
 protected:
  Game& openPanel(const std::map<std::string, int>& saved) {
    store({{"game_teach0", 1}, {"first_game", 1}});
    store(saved);
    Game& g = startGame();
    reachDay();
    g.openRoom();
    g.btnRoom(2);
    return g;
  }
  bool shown(const std::string& part) { return visible("ui_room_wp/" + part); }
};

TEST_F(WeaponTest, PanelShowsLevelPriceAndWhichExtraWeaponsAreUnlocked) {
  struct Case {
    int level, open0, open1;
    const char* lv;
    const char* price;
  } cases[] = {{0, 0, 0, "Lv.0", "10"}, {3, 1, 0, "Lv.3", "40"}, {12, 0, 1, "Lv.12", "130"}, {1, 1, 1, "Lv.1", "20"}};
  // The price shown is ten times the next level: level 0 costs 10, level 3 costs 40, level 12
  // costs 130.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lv);
    openPanel({{"game_weapon_level", c.level}, {"game_weapon_open0", c.open0}, {"game_weapon_open1", c.open1}});
    EXPECT_TRUE(visible("ui_room_wp"));
    EXPECT_EQ(textAt("ui_room_wp/txt_lv0"), c.lv);
    EXPECT_EQ(textAt("ui_room_wp/btn_lvup0/txt"), c.price);
    for (int slot = 0; slot < 2; ++slot) {
      const bool open = (slot == 0 ? c.open0 : c.open1) == 1;
      const std::string picture = "img1" + std::to_string(slot);
      EXPECT_EQ(shown(picture + "/img_lock"), !open) << picture;
      EXPECT_EQ(shown(picture + "/txt_open"), open) << picture;
      EXPECT_EQ(shown("btn_open" + std::to_string(slot)), !open) << picture;
    }
  }
}

TEST_F(WeaponTest, ExactlyThePriceBuysALevelOneMeatLessDoesNot) {
  Game& g = openPanel({{"total_rou", 9}});
  g.btnWeapon(1);
  EXPECT_EQ(dialogTexts(), std::vector<std::string>{"數量不夠"});
  EXPECT_EQ(Game::game_weapon_level, 0);
  EXPECT_EQ(Game::total_rou, 9);
  EXPECT_EQ(textAt("ui_room_wp/txt_lv0"), "Lv.0");
  // The refusal dialog is removed and a frame run, so that the next dialogTexts() holds the
  // success message alone.
  g.other2_layer->children().back()->destroy();
  frames(1);

  g.addRou(1);
  g.btnWeapon(1);
  EXPECT_EQ(dialogTexts(), std::vector<std::string>{"升級成功"});
  EXPECT_EQ(Game::game_weapon_level, 1);
  EXPECT_EQ(stored("game_weapon_level"), 1);
  EXPECT_EQ(Game::total_rou, 0);
  EXPECT_EQ(stored("total_rou"), 0);
  EXPECT_EQ(textAt("ui_room_wp/txt_lv0"), "Lv.1");
  EXPECT_EQ(textAt("ui_room_wp/btn_lvup0/txt"), "20");
}

TEST_F(WeaponTest, LevelsBoughtByDayRaiseTheNextNightsShots) {
  // Levels 0, 1 and 2 cost 10, 20 and 30, so 60 meat pays for exactly three presses and leaves 0.
  Game& g = openPanel({{"total_rou", 10 + 20 + 30}});
  for (int i = 0; i < 3; ++i) g.btnWeapon(1);
  EXPECT_EQ(Game::game_weapon_level, 3);
  EXPECT_EQ(Game::total_rou, 0);
  EXPECT_EQ(g.game_role_shoot_atk, 20) << "the gun changes when the night is set up";
  g.btnWeapon(0);
  EXPECT_FALSE(visible("ui_room_wp"));
  g.btnRoom(0);
  // Damage is 20 plus 10 a level, so level 3 gives 50 once btnRoom(0) has set up the night.
  EXPECT_EQ(g.game_role_shoot_atk, 50);
}

TEST_F(WeaponTest, UnlockButtonsAskForTheirVideosOtherIndicesDoNothing) {
  Game& g = openPanel({{"total_rou", 100}});
  for (int index : {2, 3, 12, -1}) g.btnWeapon(index);
  EXPECT_TRUE(visible("ui_room_wp"));
  EXPECT_EQ(Game::total_rou, 100);
  EXPECT_TRUE(dialogTexts().empty());
  EXPECT_FALSE(engine().ads().showing());

  g.btnWeapon(11);
  // Index 11 stands for slot 1 and asks for video 2; slot 0 must stay locked after the reward.
  EXPECT_EQ(g.video_index, 2);
  watchAd();
  EXPECT_EQ(Game::game_weapon_open, (std::vector<int>{0, 1}));
  EXPECT_FALSE(shown("btn_open1"));
  EXPECT_TRUE(shown("img11/txt_open"));
  EXPECT_EQ(dialogTexts(), std::vector<std::string>{"開啟成功"});
}
