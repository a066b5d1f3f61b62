// Screenshots of the Testbed scene on the headless backend, checked pixel by pixel.
#include "frame_fixture.h"

#include "host/backend/screen_mapping.h"
#include "host/input/joystick.h"
#include "host/ui/widgets.h"

namespace {

const Rgba kBackground{30, 38, 56, 255};
const Rgba kGround{58, 50, 44, 255};
const Rgba kOrange{255, 150, 40, 255};
const Rgba kBlue{60, 120, 255, 255};
const Rgba kRed{255, 0, 0, 255};
const Rgba kMarkerBlue{0, 0, 255, 255};
const Rgba kBar{220, 60, 60, 255};

}  // namespace

TEST_F(FrameTest, FullFrameWithoutLetterbox) {
  auto shot = shoot();
  ASSERT_EQ(shot->width(), host::kLogicalWidth);
  ASSERT_EQ(shot->height(), host::kLogicalHeight);
  // The scene's own background reaches every edge: no bars.
  EXPECT_TRUE(near(shot->at(0, 0), kBackground)) << shot->at(0, 0);
  EXPECT_TRUE(near(shot->at(1279, 0), kBackground)) << shot->at(1279, 0);
  EXPECT_TRUE(near(shot->at(0, 719), kGround)) << shot->at(0, 719);
  EXPECT_TRUE(near(shot->at(1279, 719), kGround)) << shot->at(1279, 719);
}

TEST_F(FrameTest, DayLabelIsGreenText) {
  auto shot = shoot();
  auto green = [](const Rgba& c) { return c.g > 200 && c.r < 60 && c.b < 60; };
  // "第1日 白天" at the top centre, 40 pixels tall.
  int inside = shot->count(520, 18, 760, 66, green);
  EXPECT_GT(inside, 400);
  // Nothing green elsewhere on that line.
  EXPECT_EQ(shot->count(800, 18, 1000, 66, green), 0);
}

TEST_F(FrameTest, SpriteShowsItsArt) {
  auto shot = shoot();
  // The crate at (-4.2, -2.0), 1.6 units: wood between its lower planks.
  Rgba wood = shot->at(188, 528);
  EXPECT_TRUE(wood.r > 150 && wood.r < 220 && wood.g > 90 && wood.g < 150 && wood.b < 80) << wood;
  // Its iron corner at the top left.
  EXPECT_TRUE(near(shot->at(150, 410), {59, 63, 72, 255})) << shot->at(150, 410);
}

TEST_F(FrameTest, SmallerDepthIsInFront) {
  struct Case {
    float front_z, back_z;
    Rgba on_top;
  };
  // depth_front comes first in the tree, so tree order alone would put it behind.
  const Case cases[] = {{-1, 1, kOrange}, {2, 1, kBlue}, {0, -0.5f, kBlue}, {-20, 40, kOrange}};
  for (const Case& c : cases) {
    host::SceneObject& front = object("depth_front");
    host::SceneObject& back = object("depth_back");
    front.setLocalPosition({-1.6f, -2.4f, c.front_z});
    back.setLocalPosition({-1.0f, -1.8f, c.back_z});
    auto shot = shoot(std::to_string(c.front_z));
    // Where the two squares overlap, and where only one of them is.
    EXPECT_TRUE(near(shot->at(510, 490), c.on_top)) << c.front_z << " vs " << c.back_z << ": " << shot->at(510, 490);
    EXPECT_TRUE(near(shot->at(440, 540), kOrange)) << shot->at(440, 540);
    EXPECT_TRUE(near(shot->at(580, 420), kBlue)) << shot->at(580, 420);
  }
}

TEST_F(FrameTest, NegativeScaleMirrors) {
  struct Case {
    const char* path;
    int y;
    Rgba left, right;
  };
  const Case cases[] = {{"facing_left", 420, kRed, kMarkerBlue}, {"facing_right", 540, kMarkerBlue, kRed}};
  auto shot = shoot();
  for (const Case& c : cases) {
    EXPECT_TRUE(near(shot->at(1025, c.y), c.left)) << c.path << " " << shot->at(1025, c.y);
    EXPECT_TRUE(near(shot->at(1135, c.y), c.right)) << c.path << " " << shot->at(1135, c.y);
  }
}

TEST_F(FrameTest, FillCutsImagesFromTheRight) {
  // The bar is 312 pixels wide from x = 54.
  struct Case {
    float fill;
    int last_red, first_unfilled;  // -1: none
  };
  const Case cases[] = {{0.6f, 236, 246}, {0.25f, 128, 138}, {1, 362, -1}, {0, -1, 60}};
  auto red = [](const Rgba& c) { return near(c, kBar, 16); };
  for (const Case& c : cases) {
    object("hud/wall_bar").getComponent<host::Image>()->setFill(c.fill);
    auto shot = shoot(std::to_string(c.fill));
    if (c.last_red >= 0) {
      EXPECT_TRUE(red(shot->at(60, 42))) << c.fill << " " << shot->at(60, 42);
      EXPECT_TRUE(red(shot->at(c.last_red, 42))) << c.fill << " " << shot->at(c.last_red, 42);
    }
    if (c.first_unfilled >= 0) {
      EXPECT_FALSE(red(shot->at(c.first_unfilled, 42))) << c.fill << " " << shot->at(c.first_unfilled, 42);
    }
  }
}

TEST_F(FrameTest, SkeletonIsDrawnFromItsPose) {
  auto shot = shoot();
  // The flag's pole stands at x = 1.4 from y = -3.0 up two units; its pennant hangs left of
  // its top, red with a yellow stripe.
  EXPECT_TRUE(near(shot->at(782, 450), {154, 163, 181, 255})) << shot->at(782, 450);
  auto cloth = [](const Rgba& c) { return c.r > 150 && c.g < 80 && c.b < 80; };
  EXPECT_GT(shot->count(680, 400, 770, 440, cloth), 1000);
}

TEST_F(FrameTest, JoystickShowsWhereItIsHeld) {
  auto obj = std::make_unique<host::SceneObject>("joysk");
  auto* stick = obj->addComponent<host::Joystick>("Joystick");
  engine().scene()->root().addChild(std::move(obj));
  auto lighter = [](const Rgba& c) { return c.r > kGround.r + 8 && c.g > kGround.g + 8 && c.b > kGround.b + 8; };
  // Switched off: nothing; switched on: a faint hint at its resting place (190, 540).
  EXPECT_FALSE(lighter(shoot("_off")->at(190, 540)));
  stick->setActivated(true);
  EXPECT_TRUE(lighter(shoot("_hint")->at(190, 540)));
  // Held: the base where the finger landed, the knob where it is.
  stick->base_x = 420;
  stick->base_y = 610;
  stick->knob_x = 480;
  stick->knob_y = 610;
  stick->drag(0.5f, 0);
  auto held = shoot("_held");
  EXPECT_FALSE(lighter(held->at(190, 540)));
  Rgba base = held->at(360, 610), knob = held->at(480, 610);
  EXPECT_TRUE(lighter(base)) << base;
  EXPECT_GT(knob.r, base.r + 20) << "the knob stands out from the base";
}

TEST_F(FrameTest, AdCoversEverything) {
  showSecondaryAd(engine());
  for (int i = 0; i < 180; ++i) engine().runFrame(1.0 / 60);  // until it can be closed
  auto shot = shoot();
  const Rgba cover{12, 14, 22, 255};
  EXPECT_TRUE(near(shot->at(5, 5), cover, 4)) << shot->at(5, 5);
  EXPECT_TRUE(near(shot->at(1275, 715), cover, 4)) << shot->at(1275, 715);
  // The big white "廣告" in the middle, and the close disc at the top right.
  auto white = [](const Rgba& c) { return c.r > 230 && c.g > 230 && c.b > 230; };
  EXPECT_GT(shot->count(480, 290, 800, 390, white), 1500);
  EXPECT_TRUE(near(shot->at(1216 + 20, 64), {70, 76, 98, 255}, 6)) << shot->at(1236, 64);
  EXPECT_TRUE(white(shot->at(1216, 64)));
  // The label under the cover is hidden.
  auto green = [](const Rgba& c) { return c.g > 200 && c.r < 60 && c.b < 60; };
  EXPECT_EQ(shot->count(520, 18, 760, 66, green), 0);
}

TEST_F(FrameTest, UnwritablePathIsAnErrorNamingIt) {
  std::string error;
  std::string path = ::testing::TempDir() + "no_such_folder/shot.png";
  EXPECT_FALSE(backend_.screenshot(engine(), path, error));
  EXPECT_NE(error.find(path), std::string::npos) << error;
}
