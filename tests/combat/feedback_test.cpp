// Floating numbers, one-shot effects and the depth order of the battlefield.
#include "support/battle_fixture.h"
#include "combat/efx.h"
#include "combat/sp_layer.h"
#include "combat/up_txt.h"
#include "host/ui/widgets.h"

namespace {

// Creates numbers, effects and mines through the game's add calls and inspects the object that
// appears in the layer or under its target. The rest runs the layer's SpLayer by hand with
// fixedTick, which counts the enemies, sets depth from height and, on defeat, sweeps the enemies
// away. The defeat state and the enemy count are statics of Game, so the defeat test resets what
// it raised.
struct Feedback : Battle {
  std::string textOf(host::SceneObject& o) { return o.getComponent<host::Text3D>()->text; }
  SpLayer& orderer() { return *layer().getComponent<SpLayer>(); }
};

TEST_F(Feedback, NumberKindsPickTheirTemplateAndText) {
  struct Case {
    int kind;
    const char* template_path;
    const char* text;
  };
  // Kinds 0 and 1 share a template and differ in how they grow; kinds 2 and 4 show a fixed text
  // and ignore the number passed.
  const Case cases[] = {{0, "Pre/up_txt_b", "-7"},
                        {1, "Pre/up_txt_b", "-7"},
                        {2, "Pre/up_txt_sk", "秒杀"},
                        {3, "Pre/up_txt_burn", "-7"},
                        {4, "Pre/up_txt_miss", "枪没子弹"}};
  for (const Case& c : cases) {
    int before = layer().childCount();
    game().addNum(7, {1.5f, -2, -7}, c.kind);
    ASSERT_EQ(layer().childCount(), before + 1) << "kind " << c.kind;
    host::SceneObject& number = newest();
    EXPECT_EQ(number.templatePath(), c.template_path);
    EXPECT_EQ(textOf(number), c.text);
    // The depth passed in, -7, is dropped for -30, while y goes from -2 to -1.
    EXPECT_EQ(number.localPosition(), host::Vec3(1.5f, -1, -30)) << "a unit above the hit, in front of all";
  }
  for (int kind : {5, -1, 100}) {
    int before = layer().childCount();
    game().addNum(7, {0, 0, 0}, kind);
    EXPECT_EQ(layer().childCount(), before) << "kind " << kind;
  }
  game().addNum(0, {0, 0, 0}, 0);
  // Zero is not filtered out: the minus sign is put before whatever number is given.
  EXPECT_EQ(textOf(newest()), "-0");
}

TEST_F(Feedback, NumbersRiseForATenthAndVanishAtThreeTenthsOfGameTime) {
  game().addNum(12, {0, -2, 0}, 0);
  host::ObjRef number(&newest());
  float start = number->worldPosition().y;
  // Five ticks of 0.02 s are the whole 0.1 s rise. Thirteen ticks, 0.26 s, fall within the
  // standing phase, and sixteen, 0.32 s, are past the end.
  steps(5);
  EXPECT_NEAR(number->worldPosition().y, start + 0.3f, 1e-4);
  steps(8);
  ASSERT_TRUE(number);
  EXPECT_NEAR(number->worldPosition().y, start + 0.3f, 1e-4) << "then it stands";
  steps(3);
  EXPECT_FALSE(number) << "gone 0.3 s after it appeared";
}

TEST_F(Feedback, APausedGameHoldsItsNumbers) {
  host::clock().setTimeScale(0);
  game().addNum(12, {0, -2, 0}, 1);
  host::ObjRef number(&newest());
  float start = number->worldPosition().y;
  // Two seconds of real time with game time stopped: neither the rise, the growth nor the lifetime
  // may advance.
  for (int i = 0; i < 120; ++i) engine->runFrame(1.0 / 60);
  ASSERT_TRUE(number);
  EXPECT_EQ(number->worldPosition().y, start);
  EXPECT_EQ(number->localScale(), host::Vec3(0.1f, 0.1f, 1));
  host::clock().setTimeScale(1);
  steps(5);
  EXPECT_NEAR(number->localScale().x, 1.2f, 1e-4) << "a critical number grows to 1.2 during its rise";
  EXPECT_NEAR(number->localScale().y, 1.2f, 1e-4);
  EXPECT_NEAR(number->worldPosition().y, start + 0.3f, 1e-4);
}

TEST_F(Feedback, AttachedNumbersAndEffectsFollowTheirTarget) {
  Enemy& e = enemyAt(0, kOutOfSight);
  game().addNum2(&e.object(), 9, {0.2f, 1, 5}, false);
  auto numbers = made("Pre/up_txt", &e.object());
  ASSERT_EQ(numbers.size(), 1u);
  // The position is relative to the enemy, and its depth of 5 is replaced by -1.
  EXPECT_EQ(numbers[0]->localPosition(), host::Vec3(0.2f, 1, -1));
  EXPECT_EQ(textOf(*numbers[0]), "-9");

  game().addEfx2(&e.object(), "hit_efx", {0, 0.5f, -1}, 3);
  auto sparks = made("Pre/hit_efx", &e.object());
  ASSERT_EQ(sparks.size(), 1u);
  EXPECT_EQ(sparks[0]->getComponent<Efx>()->efx_index, 3);
  EXPECT_EQ(sparks[0]->getComponent<host::SkeletonPlayer>()->current(), "hit_efx");
}

TEST_F(Feedback, EffectsThatEndThemselvesGoAfterOnePlay) {
  game().addEfx("hit_efx", {1, -1, -2}, 0);
  host::ObjRef spark(&newest());
  EXPECT_EQ(spark->localPosition(), host::Vec3(1, -1, -2));
  // Ten ticks are 0.2 s, short of the 0.25 s play; fifteen are 0.3 s.
  steps(10);
  EXPECT_TRUE(spark) << "still playing";
  steps(5);
  EXPECT_FALSE(spark) << "gone when its 0.25 s play completes";

  struct Case {
    const char* name;
    bool ends;
  };
  for (Case c : {Case{"hit_efx", true}, Case{"efx_dead", true}, Case{"bzh", true}, Case{"efx_bmob", false},
                 Case{"fire", false}}) {
    game().addEfx("efx_dead", {0, 0, 0}, 0);
    host::SceneObject& effect = newest();
    // The animation name reported with the event decides, not the object's template, which is
    // "efx_dead" in each case.
    effect.getComponent<Efx>()->EventHandler("complete", c.name);
    EXPECT_EQ(effect.destroyed(), c.ends) << c.name;
  }
}

TEST_F(Feedback, EnemiesAndTheGunnerAreOrderedByHeightEveryTick) {
  Enemy& e = enemyAt(0, {-5, -2, 3});
  orderer().fixedTick();
  // Depth is y - 5, so a height of -2 gives -7 whatever depth the enemy had; lower on the field
  // means nearer the viewer.
  EXPECT_EQ(e.object().worldPosition().z, -7);
  e.object().setWorldPosition({-5, -1, -7});
  orderer().fixedTick();
  EXPECT_EQ(e.object().worldPosition().z, -6);

  gunner().setWorldPosition({0, -2.5f, 0});
  game().addNum(1, {0, 0, 0}, 0);
  host::SceneObject& number = newest();
  orderer().fixedTick();
  EXPECT_EQ(gunner().worldPosition().z, -7.5f);
  EXPECT_EQ(number.worldPosition().z, -30) << "other objects keep their depth";
}

TEST_F(Feedback, TheEnemyCountSeesOnlyEnemiesInTheLayer) {
  enemyAt(0, kOutOfSight);
  enemyAt(1, kOutOfSight);
  game().addNum(1, {0, 0, 0}, 0);
  game().addBullet(0, true);
  orderer().fixedTick();
  EXPECT_EQ(Game::game_enemy_num, 2) << "not their hit boxes, numbers or shots";
}

TEST_F(Feedback, TheDefeatSweepsTheEnemiesOnceWithoutCountingThem) {
  Enemy& a = enemyAt(0, {-5, -2, 3});
  enemyAt(0, kOutOfSight);
  int kills = game().game_kill_num;
  Game::in_dead_state = true;
  orderer().fixedTick();
  // The index moves on from 0 with the sweep and marks it as done, which is why the enemy added
  // below survives the next fixedTick.
  EXPECT_EQ(Game::in_dead_index, 1);
  EXPECT_TRUE(a.object().destroyed());
  // Ordering would have set the depth to -7.
  EXPECT_EQ(a.object().worldPosition().z, 3) << "no ordering in the sweeping tick";
  // Destroyed objects are still found until a tick has run.
  steps(1);
  EXPECT_TRUE(made("Pre/enemy0").empty());
  enemyAt(0, kOutOfSight);
  orderer().fixedTick();
  EXPECT_TRUE(made("Pre/enemy0").size() == 1u) << "the sweep happens once";
  EXPECT_EQ(game().game_kill_num, kills);
  // Left raised, these statics would carry the defeat into later tests.
  Game::in_dead_state = false;
  Game::in_dead_index = 0;
}

}  // namespace

namespace {

TEST_F(Feedback, AMineIsLaidInTheLayerAtItsPlace) {
  game().addZhaDan(7, {-3.5f, -1.2f, -1});
  host::SceneObject& mine = newest();
  EXPECT_EQ(mine.templatePath(), "Pre/sp_zha");
  EXPECT_EQ(mine.localPosition(), host::Vec3(-3.5f, -1.2f, -1));
  orderer().fixedTick();
  // An enemy at the same height of -1.2 would be ordered to -6.2, well in front.
  EXPECT_EQ(mine.worldPosition().z, -1) << "mines lie behind every enemy";
}

}  // namespace
