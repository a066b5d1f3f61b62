// The physics layer table: the game's own file, the default when there is none, and the
// faults of a broken file, each reported with the file's name.
#include <gtest/gtest.h>

#include <fstream>

#include "host/content_error.h"
#include "host/physics/layer_table.h"

namespace {

// Loads layer tables from the game's own file and from small JSON texts, and checks which layers
// meet and which texts are refused. writeFile puts a text into the test's temporary directory and
// returns the path, which goes to LayerTable::load. A loaded table is then asked by layer index,
// so names pass through indexOf first; a refused one is judged by the message of its ContentError.
std::string writeFile(const std::string& name, const std::string& text) {
  std::string path = ::testing::TempDir() + "/" + name;
  // The unnamed stream closes at the end of this statement, so the text is on disk before load()
  // opens the file.
  std::ofstream(path) << text;
  return path;
}

TEST(LayerTable, GameLayersMeetExactlyAsListed) {
  host::LayerTable t = host::LayerTable::load(NIGHTWALL_ASSETS "/physics_layers.json");
  // Checks that both names exist before asking, since a misspelt layer would otherwise pass as one
  // that does not meet. The last line also keeps an index of -1 away from meets().
  auto meets = [&](const char* a, const char* b) {
    int ia = t.indexOf(a), ib = t.indexOf(b);
    EXPECT_GE(ia, 0) << a;
    EXPECT_GE(ib, 0) << b;
    return ia >= 0 && ib >= 0 && t.meets(ia, ib);
  };
  const char* meeting[][2] = {
      {"enemy_atk", "wall"},      {"enemy_body", "role"},    {"enemy_sight", "role"},     {"role_range", "enemy_hit"},
      {"bullet", "enemy_hit"},    {"mine", "enemy_hit"},     {"explosion", "enemy_hit"},  {"enemy_bullet", "role_hit"},
      {"enemy_solid", "wall_block"}, {"role_solid", "room"}, {"role_solid", "bounds"},
  };
  for (auto& p : meeting) {
    EXPECT_TRUE(meets(p[0], p[1])) << p[0] << " / " << p[1];
    EXPECT_TRUE(meets(p[1], p[0])) << "both ways: " << p[1] << " / " << p[0];
  }
  // A pair counts once whichever way round it is asked. The eleven pairs listed are distinct and
  // all found above, so an equal count leaves no room for a twelfth.
  EXPECT_EQ(t.meetingPairs().size(), std::size(meeting)) << "and nothing else meets";
  EXPECT_FALSE(meets("enemy_atk", "role"));
  EXPECT_FALSE(meets("enemy_solid", "enemy_solid")) << "enemies pass each other";
  EXPECT_FALSE(meets("role_solid", "wall_block")) << "the gunner walks through the barricades";
}

TEST(LayerTable, MissingFileGivesOneDefaultLayerMeetingItself) {
  host::LayerTable t = host::LayerTable::load(::testing::TempDir() + "/no_such_layers.json");
  ASSERT_EQ(t.count(), 1);
  EXPECT_EQ(t.indexOf("default"), 0);
  EXPECT_TRUE(t.meets(0, 0));
}

TEST(LayerTable, RepeatedPairsAndOptionalMeetList) {
  host::LayerTable t = host::LayerTable::load(writeFile("repeated.json", R"({"layers": ["a", "b"], "meet": [["a", "b"], ["b", "a"]]})"));
  EXPECT_EQ(t.meetingPairs().size(), 1u);
  // Without a "meet" list no layer meets another or even itself, unlike the default table of a
  // missing file.
  host::LayerTable none = host::LayerTable::load(writeFile("alone.json", R"({"layers": ["a", "b"]})"));
  EXPECT_FALSE(none.meetsAny(0));
  EXPECT_FALSE(none.meetsAny(1));
}

TEST(LayerTable, BrokenFilesNameTheFileAndTheFault) {
  struct Case {
    const char* text;
    const char* expected;
  };
  // Each text has one fault, next to a piece of the message it must give. A misspelt key is
  // refused too, so it can't quietly leave a table in which nothing meets.
  const Case cases[] = {
      {R"({"layers": ["a", )", "malformed JSON"},
      {R"(["a"])", "one JSON object"},
      {R"({"meet": []})", "\"layers\""},
      {R"({"layers": "a"})", "\"layers\""},
      {R"({"layers": ["a", 3]})", "texts"},
      {R"({"layers": ["a", ""]})", "empty name"},
      {R"({"layers": ["a", "a"]})", "\"a\" is listed twice"},
      {R"({"layers": ["a"], "meet": [["a", "b"]]})", "unknown physics layer \"b\""},
      {R"({"layers": ["a"], "meet": [["a"]]})", "pair of layer names"},
      {R"({"layers": ["a"], "meet": {"a": "a"}})", "\"meet\""},
      {R"({"layers": ["a"], "meets": []})", "unknown key \"meets\""},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The number gives each case its own file name, so the path expected in the message belongs to
    // this case alone.
    std::string path = writeFile("broken" + std::to_string(n++) + ".json", c.text);
    try {
      host::LayerTable::load(path);
      // Reached only when load() did not throw; the loop still goes on to the remaining cases.
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const host::ContentError& e) {
      std::string what = e.what();
      EXPECT_EQ(what.rfind(path + ": ", 0), 0u) << what;
      EXPECT_NE(what.find(c.expected), std::string::npos) << what;
    }
  }
}

}  // namespace
