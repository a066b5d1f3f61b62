// Mines and explosions: what sets a mine off, the blast that takes its place, how far blasts
// reach at the two scales in use, one strike per entry, the harmless blast, the push it gives
// and where the night's mines are laid.
#include <cmath>

#include "combat/bomb.h"
#include "combat/zha_dan.h"
#include "core/game.h"
#include "host/anim/skeleton_player.h"
#include "host/physics/rigid_body.h"
#include "support/fire_fixture.h"

namespace {

using Explosions = FireSupport;

TEST_F(Explosions, OnlyAnEnemyHitBoxSetsAMineOff) {
  game().addZhaDan(0, {-4, kLowRow, -1});
  host::SceneObject& mine = newest();
  steps(1);
  EXPECT_EQ(mine.getComponent<host::SkeletonPlayer>()->current(), "dj");
  ZhaDan& zha = *mine.getComponent<ZhaDan>();
  sounds();

  for (const char* tag : {"role", "role_hit", "enemy", "wall", "Untagged"}) zha.onAreaEnter(marker(tag, {0, 0, 0}));
  gunner().setWorldPosition({-4, kLowRow, -1});  // the gunner walks right over it
  steps(5);
  EXPECT_FALSE(mine.destroyed());
  EXPECT_TRUE(made("Pre/efx_bmob2").empty());
  EXPECT_TRUE(sounds().empty());

  Enemy& e = enemyAt(0, kOutOfSight);
  zha.onAreaEnter(hitBoxOf(e));
  EXPECT_TRUE(mine.destroyed());
  auto blasts = made("Pre/efx_bmob2");
  ASSERT_EQ(blasts.size(), 1u);
  EXPECT_EQ(blasts[0]->localPosition(), host::Vec3(-4, kLowRow, -1));
  EXPECT_EQ(blasts[0]->localScale(), host::Vec3(0.7f, 0.7f, 1));
  Bomb& bomb = *blasts[0]->getComponent<Bomb>();
  EXPECT_EQ(bomb.bmob_atk, 500);
  EXPECT_EQ(bomb.bmob_type, Bomb::kDamaging);
  EXPECT_EQ(sounds(), std::vector<std::string>{"as_bomb"});
}

TEST_F(Explosions, TheEnemiesThatSetOffAMineAreStruckByItsBlast) {
  game().addZhaDan(0, {-4, kLowRow, -1});
  host::ObjRef mine(&newest());
  // Two enemies step on it in the same physics step: one blast, one sound, both struck.
  Enemy& first = sturdyEnemyAt({-4.2f, kLowRow, 1});
  Enemy& second = sturdyEnemyAt({-3.8f, kLowRow + 0.2f, 1});
  sounds();
  steps(3);
  EXPECT_FALSE(mine);
  EXPECT_EQ(made("Pre/efx_bmob2").size(), 1u);
  EXPECT_EQ(sounds(), std::vector<std::string>{"as_bomb"});
  EXPECT_EQ(first.enemy_hp, 100000 - 500);
  EXPECT_EQ(second.enemy_hp, 100000 - 500);
}

TEST_F(Explosions, BlastsReachOneUnitAtScaleOneAndSevenTenthsAtScaleSevenTenths) {
  struct Case {
    float scale;
    int atk;
    float distance;  // from the blast's centre to the middle of the enemy's 0.7-wide hit box
    bool struck;
  };
  const float x0 = -3, y0 = kLowRow + 0.3f;
  for (Case c : {Case{1, 1000, 1.2f, true}, Case{1, 1000, 1.5f, false}, Case{0.7f, 500, 0.9f, true},
                 Case{0.7f, 500, 1.2f, false}}) {
    SCOPED_TRACE("scale " + std::to_string(c.scale) + ", distance " + std::to_string(c.distance));
    // The enemy's hit box is centred on the height of the blast's centre, 0.3 x scale above it.
    Enemy& e = sturdyEnemyAt({x0 - c.distance, y0 + 0.3f * c.scale - 0.6f, 1});
    sounds();
    game().addBmob_ex({x0, y0, 0}, c.scale, c.atk);
    host::ObjRef blast(&newest());
    EXPECT_EQ(blast->localPosition(), host::Vec3(x0, y0, -1));
    EXPECT_EQ(takesIn(*blast, hitBoxOf(e)), c.struck);
    steps(2);
    EXPECT_EQ(e.enemy_hp, 100000 - (c.struck ? c.atk : 0));
    EXPECT_TRUE(sounds().empty()) << "a damaging blast plays no sound of its own";
    e.object().destroy();
    blast->destroy();
    steps(1);
  }
}

TEST_F(Explosions, AnEnemyIsStruckOncePerEntryWhileTheBlastPlays) {
  Enemy& boss = bossAt(0, {-4, kLowRow - 0.4f, 1});  // a boss never flinches, so every strike counts
  boss.enemy_hp = 100000;
  host::Vec3 inside = boss.object().worldPosition();
  game().addBmob_ex({-4, kLowRow, 0}, 1, 1000);
  host::ObjRef blast(&newest());

  steps(8);
  EXPECT_EQ(boss.enemy_hp, 100000 - 1000) << "staying inside is one strike";
  boss.object().setWorldPosition(kOutOfSight);
  steps(2);
  boss.object().setWorldPosition(inside);
  steps(2);
  EXPECT_EQ(boss.enemy_hp, 100000 - 2000) << "coming back in is another";

  // One play of "efx_bmob" (0.5 s), then it is gone and strikes no more.
  steps(10);
  EXPECT_TRUE(blast);
  steps(6);
  EXPECT_FALSE(blast);
  boss.object().setWorldPosition(kOutOfSight);
  steps(2);
  boss.object().setWorldPosition(inside);
  steps(2);
  EXPECT_EQ(boss.enemy_hp, 100000 - 2000);
}

TEST_F(Explosions, AHarmlessBlastSoundsButNeverHurts) {
  Enemy& e = sturdyEnemyAt({-4, kLowRow, 1});
  sounds();
  game().addBmob({-4, kLowRow, 0}, 1.5f, 100000);
  host::SceneObject& puff = newest();
  EXPECT_EQ(puff.templatePath(), "Pre/efx_bmob");
  EXPECT_EQ(puff.localPosition(), host::Vec3(-4, kLowRow, -1));
  EXPECT_EQ(puff.localScale(), host::Vec3(1.5f, 1.5f, 1));
  Bomb& bomb = *puff.getComponent<Bomb>();
  EXPECT_EQ(bomb.bmob_atk, 100000) << "kept, never dealt";
  EXPECT_EQ(bomb.bmob_type, Bomb::kHarmless);
  EXPECT_EQ(sounds(), std::vector<std::string>{"as_bomb"});
  EXPECT_TRUE(takesIn(puff, hitBoxOf(e))) << "the enemy stands in it";

  bomb.onAreaEnter(hitBoxOf(e));
  steps(10);
  EXPECT_EQ(e.enemy_hp, 100000);
  EXPECT_EQ(puff.getComponent<host::SkeletonPlayer>()->current(), "efx_bmob");
}

TEST_F(Explosions, ABlastPushesAwayFromTheGunnerNotFromItsCentre) {
  Enemy& e = sturdyEnemyAt({-3.5f, kLowRow, 1});
  game().addBmob_ex({-5, kLowRow, 0}, 1, 1000);  // the blast is left of the enemy, the gunner right
  newest().getComponent<Bomb>()->onAreaEnter(hitBoxOf(e));
  EXPECT_LT(e.rigid_body->pending_force.x, -100) << "knocked further left, away from the gunner";
  EXPECT_EQ(e.enemy_hp, 100000 - 1000);
}

TEST_F(Explosions, TheNightsMinesFollowTheSeededDrawsOnePerSapper) {
  host::random().reseed(77);
  host::RandomSource same(77);
  Game::game_team_num[4] = 3;
  game().initRole(1);
  auto mines = made("Pre/sp_zha");
  ASSERT_EQ(mines.size(), 3u);
  for (host::SceneObject* mine : mines) EXPECT_EQ(mine->localPosition(), nextDropPoint(same, -1));
}

}  // namespace
