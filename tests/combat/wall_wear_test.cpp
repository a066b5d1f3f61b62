// The barricades show the wall's hit points and jolt with a thud under an enemy's blow; the
// skill button looks spent while its aircraft is on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/ui/widgets.h"
#include "support/fire_fixture.h"

namespace {

struct WallLooks : FireSupport {
  host::SceneObject& picture(const char* side) { return *engine->scene()->root().find("battlefield/wall_" + std::string(side) + "/pic"); }
  std::string spriteOf(const char* side) { return picture(side).getComponent<host::SpriteRenderer>()->sprite; }
  // A sturdy enemy coming from the left, low enough to stay out of the gunner's fire, that
  // walks into the left barricade; runs until its first blow lands.
  Enemy& strikeLeftBarricade() {
    Enemy& e = enemyAt(0, {-3.2f, -2.5f, -7.5f}, false);
    e.enemy_hp = 100000;
    sounds();
    const int hp = Game::total_base_hp;
    for (int ticks = 0; Game::total_base_hp == hp && ticks < 300; ++ticks) steps(1);
    EXPECT_LT(Game::total_base_hp, hp) << "the enemy never struck";
    return e;
  }
};

TEST_F(WallLooks, BothBarricadesWearDownWithTheHitPoints) {
  struct Case {
    int hp;
    const char* sprite;
  };
  // Of 200: whole above three quarters, then a stage worse for every quarter lost.
  const Case cases[] = {{200, "art/wall"},        {151, "art/wall"},       {150, "art/wall_worn"}, {101, "art/wall_worn"},
                        {100, "art/wall_broken"}, {51, "art/wall_broken"}, {50, "art/wall_ruin"},  {1, "art/wall_ruin"},
                        {200, "art/wall"}};
  for (const Case& c : cases) {
    game().addBaseHp(c.hp - Game::total_base_hp);
    ASSERT_EQ(Game::total_base_hp, c.hp);
    EXPECT_EQ(spriteOf("left"), c.sprite) << c.hp;
    EXPECT_EQ(spriteOf("right"), c.sprite) << c.hp;
  }
}

TEST_F(WallLooks, ABlowShakesTheStruckBarricadeOnlyAndThuds) {
  const float rest_left = picture("left").localPosition().x, rest_right = picture("right").localPosition().x;
  strikeLeftBarricade();
  const std::vector<std::string> heard = sounds();
  EXPECT_NE(std::find(heard.begin(), heard.end(), "as_wall"), heard.end()) << "the blow is heard";

  bool shook = false;
  for (int i = 0; i < 8; ++i) {
    steps(1);
    shook = shook || picture("left").localPosition().x != rest_left;
    EXPECT_EQ(picture("right").localPosition().x, rest_right) << "the other barricade stays still";
  }
  EXPECT_TRUE(shook);
  steps(10);
  EXPECT_EQ(picture("left").localPosition().x, rest_left) << "and settles where it stood";
  EXPECT_EQ(engine->scene()->root().find("battlefield/wall_left")->localPosition().x, -2.2f)
      << "the wall itself, with its areas, never moves";
}

TEST_F(WallLooks, NoThudWithTheSoundOff) {
  Main::is_sound = 0;
  strikeLeftBarricade();
  EXPECT_TRUE(sounds().empty());
}

TEST_F(WallLooks, TheSkillButtonLooksSpentWhileItsAircraftFlies) {
  Game::game_team_num[3] = 2;
  game().initRole(1);
  host::SceneObject& button = *game().btn_skill0;
  host::SceneObject& busy = *button.find("busy");
  auto tint = [&] { return button.getComponent<host::Image>()->color; };
  const std::vector<int> ready = tint();
  steps(1);
  EXPECT_FALSE(busy.activeInHierarchy());

  engine->press(button);
  steps(1);
  EXPECT_NE(tint(), ready) << "dimmed while presses are ignored";
  EXPECT_TRUE(busy.activeInHierarchy());

  steps(21);  // the aircraft crosses and its bombs fall
  ASSERT_FALSE(game().in_skill_state);
  EXPECT_EQ(tint(), ready);
  EXPECT_FALSE(busy.activeInHierarchy());
}

}  // namespace
