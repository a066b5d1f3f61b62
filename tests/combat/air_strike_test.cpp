// The pilots' air strike: the skill button over a night, the aircraft's crossing, the fifteen
// blasts that fall in one tick and strike what stands in them, and the ring of spinning shots.
#include <algorithm>
#include <cmath>

#include "combat/bomb.h"
#include "core/day_state.h"
#include "core/game.h"
#include "host/base/random.h"
#include "host/physics/rigid_body.h"
#include "host/ui/widgets.h"
#include "support/fire_fixture.h"

namespace {

// Plays the air strike from button press to blasts and follows it tick by tick. A press spends one
// strike, launches an aircraft at x 1000 and raises in_skill_state, which blocks further strikes
// until the aircraft is gone and its blasts have fallen. Each call to sounds() yields what was
// heard since the call before, so bare calls just clear the log. The pilot count is a static of
// Game and has to be set before initRole begins the night.
struct AirStrike : FireSupport {
  // The start of a night with this many pilots in the team.
  void nightWithPilots(int pilots) {
    Game::game_team_num[3] = pilots;
    game().initRole(1);
  }
  host::SceneObject& button() { return *game().btn_skill0; }
  std::string buttonText() { return button().find("txt")->getComponent<host::Label>()->text; }
  bool buttonShown() { return button().activeInHierarchy(); }
  std::vector<host::SceneObject*> planes() { return made("Pre/sp_fly", game().other2_layer.get()); }
};

TEST_F(AirStrike, TwoPilotsGiveTwoStrikesOneAtATime) {
  nightWithPilots(2);
  // Seeded after the night has begun, so draws made by initRole cannot shift the sequence that the
  // second source replays.
  host::random().reseed(9);
  host::RandomSource same(9);
  ASSERT_TRUE(buttonShown());
  EXPECT_EQ(buttonText(), "x2");
  sounds();

  ASSERT_TRUE(engine->press(button()));
  EXPECT_EQ(buttonText(), "x1");
  EXPECT_TRUE(buttonShown());
  EXPECT_TRUE(game().in_skill_state);
  EXPECT_EQ(sounds(), (std::vector<std::string>{"as_click", "as_fly"})) << "the button's click, then the aircraft";
  ASSERT_EQ(planes().size(), 1u);
  host::ObjRef plane(planes()[0]);
  EXPECT_EQ(plane->localPosition(), host::Vec3(1000, 0, 0));

  engine->press(button());
  EXPECT_EQ(planes().size(), 1u) << "a press while the aircraft flies is ignored";
  EXPECT_EQ(game().skill_use_num, 1) << "and costs nothing";
  EXPECT_EQ(buttonText(), "x1");
  EXPECT_EQ(sounds(), std::vector<std::string>{"as_click"}) << "the press is heard, but no aircraft takes off";

  steps(1);
  EXPECT_NEAR(plane->localPosition().x, 900, 0.01);
  steps(1);
  EXPECT_NEAR(plane->localPosition().x, 800, 0.01);
  // The aircraft moves 100 units a tick: after 20 ticks it is at 1000 - 2000 = -1000, which does
  // not yet count as past the edge, so the blasts wait for tick 21.
  steps(18);
  EXPECT_NEAR(plane->localPosition().x, -1000, 0.05) << "not past -1000 yet";
  EXPECT_TRUE(made("Pre/efx_bmob2").empty());

  steps(1);  // the 21st tick
  EXPECT_FALSE(plane);
  EXPECT_FALSE(game().in_skill_state);
  EXPECT_EQ(sounds(), std::vector<std::string>{"as_bomb"}) << "one explosion sound for all fifteen";
  auto blasts = made("Pre/efx_bmob2");
  ASSERT_EQ(blasts.size(), 15u) << "all in the same tick";
  for (host::SceneObject* blast : blasts) {
    // Each call takes the next draws from the replayed source, so the blasts must be visited in
    // the order they were made.
    host::Vec3 fell = nextDropPoint(same, 0);
    EXPECT_EQ(blast->localPosition(), host::Vec3(fell.x, fell.y, -1)) << "x, the side, then y, bomb after bomb";
    EXPECT_EQ(blast->localScale(), host::Vec3(1, 1, 1));
    EXPECT_EQ(blast->getComponent<Bomb>()->bmob_atk, 1000);
    EXPECT_EQ(blast->getComponent<Bomb>()->bmob_type, Bomb::kDamaging);
  }

  engine->press(button());
  EXPECT_EQ(buttonText(), "x0");
  EXPECT_FALSE(buttonShown()) << "hidden as the last strike is spent";
  EXPECT_EQ(planes().size(), 1u);
  steps(21);
  EXPECT_TRUE(planes().empty());
  // Calls the handler directly, because the hidden button can no longer be pressed: the spent
  // count itself has to refuse the strike.
  game().btnSkill(0);
  EXPECT_TRUE(planes().empty()) << "no strikes left";
}

TEST_F(AirStrike, OnlyIndexZeroActsAndNoPilotsMeansNoButton) {
  nightWithPilots(0);
  EXPECT_FALSE(buttonShown());
  game().btnSkill(0);
  EXPECT_TRUE(planes().empty());

  nightWithPilots(1);
  game().btnSkill(1);
  EXPECT_TRUE(planes().empty());
  EXPECT_EQ(game().skill_use_num, 1);
  game().btnSkill(0);
  sounds();
  // Index 1 must leave the strike in flight alone: the state stays raised, and nothing falls or
  // sounds.
  game().makeSkillEfx(1);
  EXPECT_TRUE(game().in_skill_state);
  EXPECT_TRUE(made("Pre/efx_bmob2").empty());
  EXPECT_TRUE(sounds().empty());
}

TEST_F(AirStrike, AStrikeUnderWayOutlastsTheNight) {
  nightWithPilots(2);
  game().day_state_index = day_state::kNight;
  game().game_kill_num = game().game_enemy_max_num;
  Game::in_clear_state = 1;
  Game::counter_clear = 0.99f;  // the night clears at the next tick
  engine->press(button());
  steps(1);
  ASSERT_EQ(game().day_state_index, day_state::kNightCleared);
  EXPECT_FALSE(buttonShown());
  auto visible = engine->visibleButtons();
  EXPECT_EQ(std::count(visible.begin(), visible.end(), &button()), 0) << "no second strike can be called";

  game().btnTalkClose();  // on to the next day's banner, then the day
  // Stops at the first frame with blasts; the limit of 600 frames, 10 s, keeps a strike that got
  // lost from looping forever.
  for (int frame = 0; frame < 600 && made("Pre/efx_bmob2").empty(); ++frame) engine->runFrame(1.0 / 60);
  EXPECT_EQ(made("Pre/efx_bmob2").size(), 15u);
  EXPECT_FALSE(game().in_skill_state);
  EXPECT_EQ(game().skill_use_num, 1);
}

TEST_F(AirStrike, EveryBlastThatTakesInAnEnemyStrikesIt) {
  Enemy& boss = bossAt(1, {-4, -2.8f, 1});  // never flinches: every strike offered counts
  // Fifteen blasts of 1000 take at most 15000, so the boss survives them all, and whole numbers of
  // this size are exact in a float, so the totals can be compared for equality.
  boss.enemy_hp = 1e6f;
  nightWithPilots(1);
  host::random().reseed(3);
  game().btnSkill(0);
  steps(21);  // the blasts fall from the aircraft's tick onto the boss already standing there
  auto blasts = made("Pre/efx_bmob2");
  ASSERT_EQ(blasts.size(), 15u);
  int reaching = 0;
  // Adds 1 for each blast that overlaps the hit box; with 3 of them the boss must be left with
  // 997000.
  for (host::SceneObject* blast : blasts) reaching += takesIn(*blast, hitBoxOf(boss));
  ASSERT_GE(reaching, 2) << "the seed drops several blasts on the boss";
  EXPECT_EQ(boss.enemy_hp, 1e6f - 1000 * reaching) << "struck in the very step they fall";
  steps(5);
  EXPECT_EQ(boss.enemy_hp, 1e6f - 1000 * reaching) << "and only once each";
}

TEST_F(AirStrike, TheRingIsEighteenSpinningShotsTwentyDegreesApart) {
  sounds();
  game().dealSkill();
  auto shots = made("Pre/bullet2");
  ASSERT_EQ(shots.size(), 18u);
  EXPECT_TRUE(sounds().empty()) << "no sound of its own";
  host::Vec3 first = shots[0]->getComponent<host::RigidBody>()->pending_force;
  // Recovers the heading in degrees, with 0 up and positive leaning left. A push of (800, 0) gives
  // -90, which becomes 270 below.
  float a = host::radToDeg(std::atan2(-first.x, first.y));
  if (a < 0) a += 360;
  EXPECT_NEAR(a, std::round(a), 1e-2) << "turned by a whole number of degrees";
  for (size_t k = 0; k < shots.size(); ++k) {
    host::Vec3 push = shots[k]->getComponent<host::RigidBody>()->pending_force;
    // Headings count on from the first shot: the last, k = 17, is at a + 340, so one more step of
    // 20 would close the circle.
    host::Vec3 want = host::directionOf(a + 20.0f * k) * 800;
    EXPECT_NEAR(push.x, want.x, 0.05) << "shot " << k;
    EXPECT_NEAR(push.y, want.y, 0.05) << "shot " << k;
  }
}

}  // namespace
