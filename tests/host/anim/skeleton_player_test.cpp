// The skeleton player: play counts, "complete" events and their listeners, and the posed bones.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/anim_assets.h"
#include "host/anim/skeleton_player.h"
#include "host/scene_object.h"

namespace {

using host::SkeletonPlayer;
using Parts = std::vector<SkeletonPlayer::Part>;

// An engine on the test assets and a dancer skeleton player whose events are recorded.
// The dancer: body at (0, 1) turned 90 degrees, an arm 0.5 along the body, the arm's
// sprite 1 further along the arm; "dj" loops 0.5 s, "gj" 0.6 s and "swing" 1 s play once.
class DancerTest : public ::testing::Test {
 protected:
  DancerTest() : engine(danceAssets()) {
    player = holder.addComponent<SkeletonPlayer>("SkeletonPlayer");
    player->skeleton = "anim/dancer";
    player->onAttached();
    player->addCompleteListener(this, [this](const std::string& type, const std::string& name) {
      events.push_back(type + " " + name);
    });
  }

  // Advances in frames of `frame` seconds until `seconds` have run.
  void run(float seconds, float frame = 1.0f / 60) {
    for (long i = std::lround(seconds / frame); i > 0; --i) player->advance(frame);
  }

  host::Engine engine;
  host::SceneObject holder{"dancer"};
  SkeletonPlayer* player = nullptr;
  std::vector<std::string> events;
};

void expectSamePose(const Parts& got, const Parts& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE("part " + std::to_string(i));
    EXPECT_EQ(got[i].sprite, want[i].sprite);
    EXPECT_NEAR(got[i].x, want[i].x, 1e-4);
    EXPECT_NEAR(got[i].y, want[i].y, 1e-4);
    EXPECT_NEAR(got[i].rotation, want[i].rotation, 1e-3);
    EXPECT_NEAR(got[i].scale_x, want[i].scale_x, 1e-4);
    EXPECT_NEAR(got[i].scale_y, want[i].scale_y, 1e-4);
    EXPECT_NEAR(got[i].alpha, want[i].alpha, 1e-4);
  }
}

TEST_F(DancerTest, PlayCountDecidesWhetherAndWhenCompleteFires) {
  struct Case {
    const char* name;
    int times;
    float seconds;
    float frame;
    bool completes;
  };
  const Case cases[] = {
      {"gj", 1, 0.55f, 1.0f / 60, false},
      {"gj", 1, 0.65f, 1.0f / 60, true},
      {"swing", 1, 1.0f, 1.0f / 60, true},  // 60 frames of 1/60 s, though their float sum is short of 1
      {"gj", 1, 5.0f, 1.0f / 60, true},  // and it fires once, not again every 0.6 s
      {"gj", 1, 5.0f, 5.0f, true},       // one long frame also fires once
      {"gj", -1, 0.65f, 1.0f / 60, true},  // its own flag: it does not loop
      {"dj", -1, 10.0f, 1.0f / 60, false},  // the looping idle never completes
      {"dj", 1, 0.55f, 1.0f / 60, true},    // a count of 1 plays even a loop once
      {"gj", 3, 1.75f, 1.0f / 60, false},
      {"gj", 3, 1.85f, 1.0f / 60, true},
      {"gj", 3, 9.0f, 9.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " x" + std::to_string(c.times) + " for " + std::to_string(c.seconds) + " s");
    events.clear();
    player->play(c.name, c.times);
    run(c.seconds, c.frame);
    EXPECT_EQ(player->finished(), c.completes);
    EXPECT_EQ(events, c.completes ? std::vector<std::string>{std::string("complete ") + c.name}
                                  : std::vector<std::string>{});
  }
}

TEST_F(DancerTest, PlayingTheSameAnimationAgainRestartsIt) {
  player->play("gj", 1);
  const Parts start = player->pose();
  run(0.4f);
  player->play("gj", 1);
  expectSamePose(player->pose(), start);
  run(0.4f);
  EXPECT_TRUE(events.empty()) << "0.8 s have run, but only 0.4 s of the second strike";
  run(0.25f);
  EXPECT_EQ(events, std::vector<std::string>{"complete gj"});
}

TEST_F(DancerTest, UnknownNamesKeepTheCurrentPlay) {
  player->play("dj", -1);
  run(0.1f);
  const Parts before = player->pose();
  player->play("no_such_animation", 1);
  EXPECT_EQ(player->current(), "dj");
  expectSamePose(player->pose(), before);
  run(3.0f);
  EXPECT_TRUE(events.empty());

  SkeletonPlayer unloaded;  // no skeleton at all: nothing to play, nothing to draw
  unloaded.play("dj", 1);
  unloaded.advance(1);
  EXPECT_EQ(unloaded.current(), "");
  EXPECT_TRUE(unloaded.pose().empty());
}

TEST_F(DancerTest, ListenerReplacingItselfIsCalledOncePerCompletion) {
  int first = 0, second = 0;
  int owner = 0;
  player->addCompleteListener(&owner, [&](const std::string&, const std::string&) {
    ++first;
    player->addCompleteListener(&owner, [&](const std::string&, const std::string&) { ++second; });
  });
  player->play("gj", 1);
  run(0.7f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  player->play("gj", 1);
  run(0.7f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(DancerTest, ListenerStartingAnotherAnimationEndsTheOldEvent) {
  int later_calls = 0;
  int starter = 0, later = 0;
  player->addCompleteListener(&starter, [&](const std::string&, const std::string& name) {
    if (name == "gj") player->play("dj", -1);
  });
  player->addCompleteListener(&later, [&](const std::string&, const std::string&) { ++later_calls; });
  player->play("gj", 1);
  run(0.7f);
  EXPECT_EQ(events, std::vector<std::string>{"complete gj"});  // the fixture's listener came first
  EXPECT_EQ(later_calls, 0) << "the strike was replaced before this listener's turn";
  EXPECT_EQ(player->current(), "dj");
  EXPECT_FALSE(player->finished());
  run(5.0f);
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(DancerTest, ListenerRestartingTheStrikeGetsEveryCompletion) {
  int strikes = 0;
  player->addCompleteListener(&strikes, [&](const std::string&, const std::string& name) {
    if (++strikes < 3) player->play(name, 1);
  });
  player->play("gj", 1);
  run(0.6f * 3 + 0.1f);
  EXPECT_EQ(strikes, 3);
  EXPECT_TRUE(player->finished());
}

TEST_F(DancerTest, RemovedListenersAreNotCalled) {
  int removed_calls = 0;
  int remover = 0, removed = 0;
  player->addCompleteListener(&remover, [&](const std::string&, const std::string&) {
    player->removeCompleteListener(&removed);
  });
  player->addCompleteListener(&removed, [&](const std::string&, const std::string&) { ++removed_calls; });
  player->removeCompleteListener(this);
  player->play("gj", 1);
  run(0.7f);
  EXPECT_EQ(removed_calls, 0);
  EXPECT_TRUE(events.empty());
}

TEST_F(DancerTest, PoseInterpolatesKeysDownTheBoneChain) {
  // "swing" turns the arm 60 degrees and pushes it 0.2 along the body by t = 0.5, then holds.
  struct Case {
    float time;
    float arm_x, arm_y, arm_rotation;
  };
  const float s3 = std::sqrt(3.0f) / 2;
  const Case cases[] = {
      {0.0f, 0, 2.5f, 90},
      {0.25f, -0.5f, 1.6f + s3, 120},  // half way to the mid key
      {0.5f, -s3, 2.2f, 150},          // on the mid key
      {0.75f, -s3, 2.2f, 150},
      {3.0f, -s3, 2.2f, 150},          // held after the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("t = " + std::to_string(c.time));
    player->play("swing", 1);
    player->advance(c.time);
    Parts parts = player->pose();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0].sprite, "art/torso");  // drawn first: listed first
    EXPECT_NEAR(parts[0].x, 0, 1e-5);
    EXPECT_NEAR(parts[0].y, 1, 1e-5);
    EXPECT_NEAR(parts[0].rotation, 90, 1e-3);
    EXPECT_EQ(parts[1].sprite, "art/arm");
    EXPECT_NEAR(parts[1].x, c.arm_x, 1e-4);
    EXPECT_NEAR(parts[1].y, c.arm_y, 1e-4);
    EXPECT_NEAR(parts[1].rotation, c.arm_rotation, 1e-3);
    EXPECT_FLOAT_EQ(parts[1].width, 0.4f);
    EXPECT_FLOAT_EQ(parts[1].height, 0.2f);
  }
}

TEST_F(DancerTest, PoseCarriesScaleAndAlphaFactorsToChildren) {
  // "fade" takes the body from scale_x 1 and alpha 1 to 2 and 0 over 1 s; the arm rides on it.
  player->play("fade", 1);
  player->advance(0.5f);
  SkeletonPlayer::Part body, arm;
  body.sprite = "art/torso";
  body.x = 0, body.y = 1, body.rotation = 90, body.scale_x = 1.5f, body.scale_y = 1, body.alpha = 0.5f;
  arm.sprite = "art/arm";
  arm.x = 0, arm.y = 1 + 0.5f * 1.5f + 1.5f, arm.rotation = 90, arm.scale_x = 1.5f, arm.scale_y = 1, arm.alpha = 0.5f;
  expectSamePose(player->pose(), {body, arm});
}

TEST_F(DancerTest, FlipMirrorsEveryPartAndScaleEnlargesThem) {
  player->play("swing", 1);
  player->advance(0.25f);
  player->scale = 2;
  const Parts base = player->pose();
  for (bool flip : {false, true}) {
    SCOPED_TRACE(flip ? "flipped" : "not flipped");
    player->setFlipX(flip);
    Parts want = base;
    for (auto& p : want) {
      float mirror = flip ? -1.0f : 1.0f;
      p.x *= 2 * mirror;
      p.y *= 2;
      p.rotation *= mirror;
      p.scale_x *= 2 * mirror;
      p.scale_y *= 2;
    }
    expectSamePose(player->drawnPose(), want);
    expectSamePose(player->pose(), base);  // the local pose itself never flips
  }
}

TEST(SkeletonPlayerInEngine, RunsInGameTimeAndSurvivesADestroyingListener) {
  host::Engine engine(danceAssets());
  engine.loadScene("Empty");
  host::SceneObject* dancer = engine.instantiate("Pre/dancer", {0, 0, 0});
  auto* player = dancer->getComponent<SkeletonPlayer>();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->current(), "dj") << "the template's animation starts at load";

  int completes = 0;
  player->addCompleteListener(&completes, [&](const std::string&, const std::string& name) {
    EXPECT_EQ(name, "gj");
    ++completes;
    dancer->destroy();
  });
  player->play("gj", 1);
  engine.clock().setTimeScale(0);
  for (int i = 0; i < 20; ++i) engine.runFrame(0.1);
  EXPECT_EQ(completes, 0) << "no game time passes while paused";

  engine.clock().setTimeScale(0.5f);
  host::ObjRef handle(dancer);
  for (int i = 0; i < 11; ++i) engine.runFrame(0.1);
  EXPECT_EQ(completes, 0) << "0.55 s of game time";
  for (int i = 0; i < 2; ++i) engine.runFrame(0.1);
  EXPECT_EQ(completes, 1) << "0.65 s of game time";
  EXPECT_FALSE(handle) << "the listener's destroy took effect at the end of the frame";
  for (int i = 0; i < 5; ++i) engine.runFrame(0.1);
  EXPECT_EQ(completes, 1);
}

}  // namespace
