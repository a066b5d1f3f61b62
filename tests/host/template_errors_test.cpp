// Bad content fails with one message naming the file and the place, never a crash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>

#include "host/component_ref.h"
#include "host/component_registry.h"
#include "host/engine.h"
#include "host/templates.h"
#include "host/ui/widgets.h"
#include "probe.h"

namespace fs = std::filesystem;

namespace {

// A component whose bindings content must get right: one it must set, one typed as a label.
struct Wired : host::Component {
  host::ObjRef anchor;
  host::Ref<host::Label> caption;
  // The two bindings differ in how strict they are. Leaving out "anchor" is an error in itself,
  // which the "unset" case relies on. The "notalabel" case therefore gives "anchor" a valid
  // object, so that the complaint is about "caption", whose target exists but carries no Label.
  void describe(host::FieldVisitor& v) override {
    v.requiredBinding("anchor", anchor);
    v.binding("caption", caption);
  }
};

// Builds a small asset tree in the temp directory and starts an engine on it with an empty scene
// loaded. Tests then write templates under Pre and instantiate them by path. The process id in the
// directory name keeps test processes running at the same time apart; tests within one process
// reuse the same path, so each must remove it when done.
struct BadContent : ::testing::Test {
  BadContent() {
    // Both types must be registered before a template names them. The constructor runs for every
    // test, so within one process these registrations are repeated.
    Probe::registerType();
    host::ComponentRegistry::instance().add<Wired>("Wired", false);
    dir = fs::temp_directory_path() / ("nightwall-content-" + std::to_string(::getpid()));
    fs::create_directories(dir / "Pre");
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "game");
    // Each temporary stream is closed at the end of its statement, so the file is complete on disk
    // before the engine looks for it.
    std::ofstream(dir / "game" / "dot.svg") << "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>";
    std::ofstream(dir / "scenes" / "Empty.json") << R"({"objects": []})";
    host::Engine::Options o;
    o.assets_dir = dir.string();
    engine = std::make_unique<host::Engine>(o);
    engine->loadScene("Empty");
  }
  ~BadContent() override {
    // The engine goes first, while its assets still exist. Left to member destruction, it would
    // outlive the directory, because members are destroyed after this body has run.
    engine.reset();
    fs::remove_all(dir);
  }
  // Takes the bare name, as in "badkey" for Pre/badkey.json, which is then instantiated as
  // "Pre/badkey". Writing the same name again replaces the file.
  void write(const std::string& name, const std::string& text) { std::ofstream(dir / "Pre" / (name + ".json")) << text; }
  fs::path dir;
  std::unique_ptr<host::Engine> engine;
};

TEST_F(BadContent, EachFaultIsNamedWithItsFileAndPlace) {
  struct Case {
    const char* name;
    const char* text;
    // Each of these must occur somewhere in the message; their order is not checked.
    std::vector<std::string> message_has;
  };
  // The name is both the file name and the template path, and "loop" depends on that: its child
  // refers to Pre/loop, the very file being loaded. In "hugenumber", 1e999 is well-formed JSON but
  // beyond the largest double (about 1.8e308), so the parser rejects it by range.
  const Case cases[] = {
      {"broken", R"({"name": "x", )", {"broken.json", "malformed JSON"}},
      {"hugenumber", R"({"name": "x", "pos": [1e999, 0, 0]})", {"hugenumber.json", "malformed JSON", "number overflow"}},
      {"nocomp", R"({"name": "x", "components": [{"type": "Nope"}]})", {"nocomp.json", "components[0]", "unknown component \"Nope\""}},
      {"badfield", R"({"name": "x", "children": [{"name": "kid", "components": [{"type": "Probe", "lable": "a"}]}]})",
       {"badfield.json", "root.children[0] (kid)", "unknown field \"lable\""}},
      {"badtype", R"({"name": "x", "components": [{"type": "Probe", "spawn_at_tick": "soon"}]})",
       {"badtype.json", "field \"spawn_at_tick\" must be an integer"}},
      {"nosprite", R"({"name": "x", "components": [{"type": "SpriteRenderer", "sprite": "game/none"}]})",
       {"nosprite.json", "missing resource sprite \"game/none\""}},
      {"badbind", R"({"name": "x", "components": [{"type": "Probe", "target": "ghost"}]})",
       {"badbind.json", "field \"target\"", "no object at \"ghost\""}},
      {"badkey", R"({"name": "x", "colour": 1})", {"badkey.json", "unknown key \"colour\""}},
      {"noname", R"({"tag": "x"})", {"noname.json", "has no name"}},
      {"loop", R"({"name": "x", "children": [{"template": "Pre/loop"}]})", {"Pre/loop", "contains itself"}},
      {"nested_missing", R"({"name": "x", "children": [{"template": "Pre/absent"}]})", {"Pre/absent", "no file"}},
      {"unset", R"({"name": "x", "components": [{"type": "Wired"}]})",
       {"unset.json", "components[0] (Wired)", "binding \"anchor\" is not set"}},
      {"notalabel", R"({"name": "x", "children": [{"name": "plain"}],
                      "components": [{"type": "Wired", "anchor": "plain", "caption": "plain"}]})",
       {"notalabel.json", "field \"caption\"", "\"plain\" has no Label"}},
      {"buttonkey", R"({"name": "x", "components": [{"type": "Button", "handler": "h", "keys": ["enter", "tab"]}]})",
       {"buttonkey.json", "Button: unknown key \"tab\" (escape or enter)"}},
      {"nocaption", R"({"name": "x", "components": [{"type": "Image", "sprite": "game/dot"},
                        {"type": "SpriteCaptions", "sprites": ["game/dot"], "captions": ["words"]}]})",
       {"nocaption.json", "has no part \"words\""}},
      {"captionlists", R"({"name": "x", "components": [{"type": "Image", "sprite": "game/dot"},
                          {"type": "SpriteCaptions", "sprites": ["game/dot"], "captions": []}]})",
       {"captionlists.json", "\"sprites\" and \"captions\" must be lists of the same length"}},
      {"captionsprite", R"({"name": "x", "components": [{"type": "Image", "sprite": "game/dot"},
                           {"type": "SpriteCaptions", "sprites": ["game/none"], "captions": ["w"]}],
                           "children": [{"name": "w"}]})",
       {"captionsprite.json", "missing resource sprite \"game/none\""}},
      {"captionimage", R"({"name": "x", "components": [{"type": "SpriteCaptions", "sprites": ["game/dot"], "captions": ["w"]}],
                          "children": [{"name": "w"}]})",
       {"captionimage.json", "has no Image"}},
  };
  for (const Case& c : cases) {
    write(c.name, c.text);
    try {
      engine->instantiate(std::string("Pre/") + c.name, {0, 0, 0});
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << c.name << " loaded without complaint";
    } catch (const host::ContentError& e) {
      for (const std::string& part : c.message_has)
        EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << c.name << ": " << e.what();
    }
  }
}

TEST_F(BadContent, ResourcePathsStayInsideTheAssets) {
  // Covers climbing out directly, an absolute path, a path that goes down one level and up two, so
  // ends above the assets, and an empty path.
  for (const char* path : {"../secret", "/etc/passwd", "Pre/../../x", ""}) {
    EXPECT_THROW(engine->instantiate(path, {0, 0, 0}), host::ContentError) << path;
  }
  EXPECT_FALSE(host::spriteResourceExists("../game/dot"));
  // Shows that the lookup does find the fixture's sprite, so the false result above does not come
  // from a lookup that refuses everything.
  EXPECT_TRUE(host::spriteResourceExists("game/dot"));
}

// A template that fails after one of its parts asked for a scene object ("~/...") takes the
// request with it: the next object made sees nothing of the failed one.
TEST_F(BadContent, AFailedTemplateLeavesNothingForTheNextOne) {
  // No object called ghost exists, so a request that outlived its template would raise an error in
  // whatever is made next.
  write("wants_scene", R"({"name": "part", "components": [{"type": "Probe", "target": "~/ghost"}]})");
  // The order of the children matters: the first makes the scene request, and only then does the
  // unknown key in the second cause the failure.
  write("fails_late", R"({"name": "x", "children": [{"template": "Pre/wants_scene"}, {"name": "y", "colour": 1}]})");
  write("plain", R"({"name": "plain"})");
  EXPECT_THROW(engine->instantiate("Pre/fails_late", {0, 0, 0}), host::ContentError);
  // This template has no bindings of its own, so an exception here would point to something left
  // behind.
  EXPECT_NO_THROW(engine->instantiate("Pre/plain", {0, 0, 0}));
  // Repeats the check through scene loading, where the failing template is an entry of the scene.
  std::ofstream(dir / "scenes" / "Broken.json") << R"({"objects": [{"template": "Pre/fails_late"}]})";
  EXPECT_THROW(engine->loadScene("Broken"), host::ContentError);
  EXPECT_NO_THROW(engine->loadScene("Empty"));
}

TEST_F(BadContent, AMissingSceneIsNamed) {
  try {
    engine->loadScene("Nowhere");
    FAIL() << "no error";
  } catch (const host::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("Nowhere"), std::string::npos);
  }
  // A failed load must still leave the engine with a scene.
  ASSERT_NE(engine->scene(), nullptr);
}

}  // namespace

// These lookups run after the template has been built without error, so the object must still know
// which file it came from for the message to name it.
TEST_F(BadContent, PartsAndComponentsTheCodeLooksForAreNamedWhenMissing) {
  write("panel", R"({"name": "panel", "children": [{"name": "title"}]})");
  host::SceneObject* panel = engine->instantiate("Pre/panel", {0, 0, 0});
  // The two lookups agree on a part that exists: one yields a reference and throws when there is
  // none, the other yields a pointer.
  EXPECT_EQ(&panel->part("title"), panel->find("title"));
  struct Case {
    const char* what;
    std::function<void()> look;
    const char* message_has;
  };
  // The title part exists but has no components, so the second case gets past the part lookup and
  // fails on the Label.
  const Case cases[] = {
      {"a missing part", [&] { panel->part("txt"); }, "panel has no part \"txt\""},
      {"a missing component", [&] { panel->part("title").require<host::Label>(); }, "panel/title has no Label"},
  };
  for (const Case& c : cases) {
    try {
      c.look();
      ADD_FAILURE() << c.what << " was found";
    } catch (const host::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("Pre/panel.json"), std::string::npos) << c.what << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message_has), std::string::npos) << c.what << ": " << e.what();
    }
  }
}
