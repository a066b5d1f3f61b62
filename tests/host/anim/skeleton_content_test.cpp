// Skeleton files: every fault names the file and the place; a skeleton loads once and is shared.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/anim/skeleton_data.h"
#include "host/anim/skeleton_player.h"
#include "host/content_error.h"
#include "host/engine.h"
#include "host/scene_object.h"

namespace {

namespace fs = std::filesystem;

// Creates the missing parent folders first, because an ofstream does not make them; folders that
// already exist are no error.
void writeFile(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

// A throwaway folder holding an assets folder with one sprite, "art/dot"; each test writes
// its skeleton files into it. Outside the assets sits "outside.json", a valid skeleton that
// no resource path may reach.
fs::path makeAssets() {
  char pattern[] = "/tmp/nightwall_anim_XXXXXX";
  // mkdtemp replaces the XXXXXX inside pattern itself and returns a pointer to it, so pattern has
  // to be a writable array; fs::path copies the text before the array goes out of scope.
  const char* made = mkdtemp(pattern);
  if (!made) throw std::runtime_error("cannot make a temporary folder");
  fs::path root(made);
  writeFile(root / "assets/physics_layers.json", R"({"layers": ["wall"], "meet": []})");
  writeFile(root / "assets/art/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)");
  writeFile(root / "outside.json", R"({"bones": [{"name": "root"}]})");
  return root;
}

host::Engine::Options optionsFor(const fs::path& root) {
  host::Engine::Options o;
  o.assets_dir = (root / "assets").string();
  return o;
}

class SkeletonContentTest : public ::testing::Test {
 protected:
  SkeletonContentTest() : root(makeAssets()), engine(optionsFor(root)) {}
  ~SkeletonContentTest() override { fs::remove_all(root); }

  // Writes anim/<name>.json and returns its resource path.
  std::string skeletonFile(const std::string& name, const std::string& text) {
    writeFile(root / "assets/anim" / (name + ".json"), text);
    return "anim/" + name;
  }
  // The ContentError that loading raises, or "" when it loads.
  static std::string loadError(const std::string& resource) {
    // Only a ContentError is caught; any other exception escapes and fails the calling test, so a
    // wrong kind of fault cannot pass as a refusal.
    try {
      host::SkeletonData::load(resource);
    } catch (const host::ContentError& e) {
      return e.what();
    }
    return {};
  }

  // root must stay declared before engine: members are initialised in declaration order, and the
  // engine's options are built from root.
  fs::path root;
  host::Engine engine;
};

TEST_F(SkeletonContentTest, FaultsNameTheFileAndThePlace) {
  struct Case {
    const char* fault;
    const char* text;
    std::vector<std::string> said;  // pieces of the message besides the file name
  };
  // An index in the expected pieces counts from 0 and marks the faulty entry: in the missing
  // sprite case slots[0] is valid, so the message has to name slots[1].
  const Case cases[] = {
      {"malformed JSON", R"({"bones": [{"name": "root"})", {"malformed JSON"}},
      {"unknown parent", R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "torso"}]})",
       {"bones[1]", "\"torso\""}},
      {"parent listed after its child", R"({"bones": [{"name": "arm", "parent": "root"}, {"name": "root"}]})",
       {"bones[0]", "\"root\""}},
      {"slot on an unknown bone",
       R"({"bones": [{"name": "root"}], "slots": [{"bone": "hand", "sprite": "art/dot"}]})",
       {"slots[0]", "\"hand\""}},
      {"missing sprite",
       R"({"bones": [{"name": "root"}], "slots": [{"bone": "root", "sprite": "art/dot"},
                                                 {"bone": "root", "sprite": "art/nothing"}]})",
       {"slots[1]", "art/nothing"}},
      {"keys of an unknown bone",
       R"({"bones": [{"name": "root"}], "animations": {"gj": {"duration": 0.3, "bones": {"tail": [{"t": 0}]}}}})",
       {"animations \"gj\"", "\"tail\""}},
      {"zero duration", R"({"bones": [{"name": "root"}], "animations": {"dj": {"duration": 0, "loop": true}}})",
       {"animations \"dj\"", "duration"}},
      {"key without a time",
       R"({"bones": [{"name": "root"}], "animations": {"gj": {"duration": 1, "bones": {"root": [{"x": 1}]}}}})",
       {"bones \"root\"[0]", "\"t\""}},
      {"misspelt key", R"({"bones": [{"name": "root", "rotaton": 5}]})", {"bones[0]", "\"rotaton\""}},
      {"number written as text", R"({"bones": [{"name": "root", "x": "1"}]})", {"bones[0]", "\"x\""}},
      {"two bones of one name", R"({"bones": [{"name": "root"}, {"name": "root"}]})", {"bones[1]", "\"root\""}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    // A file of its own for each case (case0, case1 and so on) keeps a case from meeting data
    // loaded for another, and ties the message to this very file.
    std::string name = "case" + std::to_string(n++);
    std::string error = loadError(skeletonFile(name, c.text));
    EXPECT_NE(error.find(name + ".json"), std::string::npos) << error;
    for (const std::string& piece : c.said) EXPECT_NE(error.find(piece), std::string::npos) << error;
  }
}

TEST_F(SkeletonContentTest, LoadsOnceAndSharesTheData) {
  // The keys of body are written out of order, 1.0, 0, 0.5; sorted they are 0, 0.5, 1.0, so index
  // 1 is the one with y 0.05.
  std::string path = skeletonFile("good", R"({
    "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.6}],
    "slots": [{"bone": "body", "sprite": "art/dot", "width": 1.0, "height": 1.2}],
    "animations": {"dj": {"duration": 1.0, "loop": true,
                          "bones": {"body": [{"t": 1.0, "y": 0}, {"t": 0, "y": 0}, {"t": 0.5, "y": 0.05}]}}}})");
  auto first = host::SkeletonData::load(path);
  auto again = host::SkeletonData::load(path);
  // Comparing pointers, not contents, is what proves the sharing; first is still held when the
  // second load runs.
  EXPECT_EQ(first.get(), again.get());
  ASSERT_EQ(first->slots.size(), 1u);
  EXPECT_EQ(first->slots[0].bone_index, 1);
  EXPECT_EQ(first->bones[1].parent, 0);
  // Keys are stored by bone index, not by name: root is 0 and body is 1, the same numbering that
  // parent and bone_index use.
  const auto& keys = first->animations.at("dj").bones.at(1);
  ASSERT_EQ(keys.size(), 3u);
  EXPECT_FLOAT_EQ(keys[1].t, 0.5f) << "keys are put in time order";
  EXPECT_FLOAT_EQ(keys[1].y, 0.05f);
  EXPECT_FLOAT_EQ(keys[1].scale_x, 1) << "a factor left out means no change";
}

TEST_F(SkeletonContentTest, MissingFilesAndPathsOutsideTheAssetsAreReported) {
  struct Case {
    const char* resource;
    bool exists;
  };
  skeletonFile("here", R"({"bones": [{"name": "root"}]})");
  // "../outside" leads to a valid skeleton, so its refusal has to come from the path and not the
  // content; the empty path must be reported too, as skeleton "".
  const Case cases[] = {{"anim/here", true}, {"anim/nowhere", false}, {"../outside", false}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.resource);
    host::SkeletonPlayer player;
    player.skeleton = c.resource;
    // The player is asked before it is attached to anything, and answers with an empty text when
    // the file is there.
    EXPECT_EQ(player.missingResource(), c.exists ? "" : "skeleton \"" + std::string(c.resource) + "\"");
    std::string error = loadError(c.resource);
    EXPECT_EQ(error.empty(), c.exists) << error;
    if (!c.exists) {
      EXPECT_NE(error.find("skeleton \"" + std::string(c.resource) + "\""), std::string::npos) << error;
    }
  }
}

TEST_F(SkeletonContentTest, AttachingStartsTheAnimationOrReportsTheFault) {
  std::string path = skeletonFile("idle", R"({"bones": [{"name": "root"}],
    "animations": {"dj": {"duration": 0.5, "loop": true}, "gj": {"duration": 0.3}}})");
  std::string broken = skeletonFile("broken", R"({"bones": [{"name": "a", "parent": "b"}]})");
  struct Case {
    std::string skeleton, animation;
    std::string error;  // a piece of the ContentError, or "" when it attaches
  };
  // An empty animation name is valid and attaches with no current animation, while a name absent
  // from the file is a fault.
  const Case cases[] = {
      {path, "dj", ""},
      {path, "", ""},
      {path, "walk", "no animation \"walk\""},
      {broken, "dj", "\"b\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skeleton + " " + c.animation);
    host::SceneObject obj("thing");
    auto* player = obj.addComponent<host::SkeletonPlayer>("SkeletonPlayer");
    player->skeleton = c.skeleton;
    player->animation = c.animation;
    std::string error;
    try {
      // The fields are filled in before this call because it takes the skeleton and the start
      // animation from them.
      player->onAttached();
    } catch (const host::ContentError& e) {
      error = e.what();
    }
    if (c.error.empty()) {
      EXPECT_EQ(error, "");
      EXPECT_EQ(player->current(), c.animation);
      // Five seconds is ten rounds of the 0.5 s "dj", so a player that stopped after the first
      // round would show as finished; with no animation there is nothing to finish.
      player->advance(5);
      EXPECT_FALSE(player->finished()) << "a looping start animation keeps going";
    } else {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
  }
}

}  // namespace
