// Handles to scene objects: they say when the object is gone, and using a gone one is a
// programming error that stops the test build at once (its checks are on).
#include <gtest/gtest.h>

#include "host/object_handle.h"
#include "host/scene_object.h"

TEST(HandlesDeathTest, UsingAGoneObjectStopsAtOnce) {
  host::ObjRef empty;
  EXPECT_FALSE(empty);
  EXPECT_DEATH(empty->name(), "scene object is gone");
}
