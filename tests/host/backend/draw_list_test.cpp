// What a frame draws and in which order: world objects by depth, screen-space parts in tree order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/backend/draw_list.h"
#include "host/input/joystick.h"
#include "host/scene.h"
#include "host/ui/widgets.h"

namespace {

// Grows small scene trees by hand, so the tests can compare the names collectDrawables puts in its
// world and screen lists with the expected order. The parent owns the new object; the returned
// pointer is taken before the move and lasts only as long as the tree keeps the object. Without a
// sprite the object merely groups its children or carries another component.
host::SceneObject* add(host::SceneObject& parent, const std::string& name, float z, bool sprite = true) {
  auto obj = std::make_unique<host::SceneObject>(name);
  obj->setLocalPosition({0, 0, z});
  if (sprite) obj->addComponent<host::SpriteRenderer>("SpriteRenderer");
  host::SceneObject* raw = obj.get();
  parent.addChild(std::move(obj));
  return raw;
}

std::vector<std::string> names(const std::vector<host::SceneObject*>& objs) {
  std::vector<std::string> out;
  for (auto* o : objs) out.push_back(o->name());
  return out;
}

}  // namespace

TEST(DrawList, WorldByDepthBackToFrontTiesInTreeOrder) {
  host::Scene scene("Test");
  host::SceneObject& root = scene.root();
  add(root, "front", -3);
  add(root, "tie_a", 0);
  host::SceneObject* layer = add(root, "layer", 10, false);  // draws nothing itself
  // Depths add up down the tree: 10 - 5 = 5, which lands between "back" at 20 and the ties at 0.
  add(*layer, "in_layer_far", -5);  // world z 5: behind the ties
  add(root, "tie_b", 0);
  add(root, "back", 20);
  add(root, "tie_c", 0);

  host::DrawLists lists = host::collectDrawables(scene);
  EXPECT_EQ(names(lists.world),
            (std::vector<std::string>{"back", "in_layer_far", "tie_a", "tie_b", "tie_c", "front"}));
  EXPECT_TRUE(lists.screen.empty());
}

TEST(DrawList, HiddenAndDestroyedObjectsAreLeftOut) {
  host::Scene scene("Test");
  host::SceneObject& root = scene.root();
  add(root, "shown", 0);
  host::SceneObject* off = add(root, "off", 0);
  // Active itself, so only its parent's state can keep it out.
  add(*off, "under_off", 0);
  off->setActive(false);
  // Marked but still attached to the root, so the collection has to skip it.
  add(root, "gone", 0)->markDestroyedTree();

  EXPECT_EQ(names(host::collectDrawables(scene).world), (std::vector<std::string>{"shown"}));
}

TEST(DrawList, ScreenSpaceInTreeOrderWhateverTheirDepth) {
  host::Scene scene("Test");
  host::SceneObject& root = scene.root();
  add(root, "world", 0);
  host::SceneObject* ui = add(root, "ui", 0, false);
  ui->setScreenSpace(true);
  // Sorting by depth would put "label_far" first, as 50 lies behind -50.
  add(*ui, "panel_near", -50);
  add(*ui, "label_far", 50);
  host::SceneObject* stick = add(root, "joysk", 0, false);
  // No setScreenSpace call here, yet the joystick is expected in the screen list.
  stick->addComponent<host::Joystick>("Joystick");

  host::DrawLists lists = host::collectDrawables(scene);
  EXPECT_EQ(names(lists.world), (std::vector<std::string>{"world"}));
  EXPECT_EQ(names(lists.screen), (std::vector<std::string>{"panel_near", "label_far", "joysk"}));
}
