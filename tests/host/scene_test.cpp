/*
 * Builds a three-level object tree and looks objects up by slash-separated path, expecting null
 * when a step is missing.
 */
#include <gtest/gtest.h>

#include "host/scene_object.h"

TEST(SceneObject, FindsChildrenByPath) {
  host::SceneObject root("root");
  auto a = std::make_unique<host::SceneObject>("a");
  a->addChild(std::make_unique<host::SceneObject>("b"));
  root.addChild(std::move(a));
  ASSERT_NE(root.find("a/b"), nullptr);
  EXPECT_EQ(root.find("a/b")->name(), "b");
  EXPECT_EQ(root.find("a/missing"), nullptr);
}
