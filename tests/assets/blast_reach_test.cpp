// The damaging blast as shipped: its shock ring, at its widest, ends where its trigger area
// ends and sits where the area sits, so a player sees exactly what the blast can strike.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "host/anim/skeleton_data.h"
#include "host/engine.h"
#include "host/templates.h"

namespace {

TEST(BlastReach, TheShockRingMarksTheAreaItStrikes) {
  host::Engine engine(host::Engine::Options{});
  const nlohmann::json& blast = host::Templates::instance().templateDocument("Pre/efx_bmob2");
  nlohmann::json area;
  for (const nlohmann::json& c : blast["components"])
    if (c["type"] == "Area") area = c;
  ASSERT_FALSE(area.is_null()) << "Pre/efx_bmob2 has a trigger area";
  ASSERT_EQ(area["shape"], "circle");

  auto skeleton = host::SkeletonData::load("anim/efx_bmob2");
  auto ring = std::find_if(skeleton->bones.begin(), skeleton->bones.end(),
                           [](const host::SkeletonData::Bone& b) { return b.name == "ring"; });
  ASSERT_NE(ring, skeleton->bones.end());
  int ring_index = static_cast<int>(ring - skeleton->bones.begin());
  auto slot = std::find_if(skeleton->slots.begin(), skeleton->slots.end(),
                           [](const host::SkeletonData::Slot& s) { return s.bone == "ring"; });
  ASSERT_NE(slot, skeleton->slots.end());

  float widest = 0;
  for (const host::BoneKey& k : skeleton->animations.at("efx_bmob").bones.at(ring_index))
    if (k.alpha > 0.5f) widest = std::max(widest, k.scale_x);
  // The ring's art keeps its bright rim just inside the edge of its square.
  EXPECT_NEAR(slot->width / 2 * widest, area["radius"].get<float>(), 0.15f);
  EXPECT_NEAR(ring->y + slot->y, area["offset"][1].get<float>(), 1e-4);
}

}  // namespace
