// Trigger areas: enter, stay and exit across steps, objects leaving the world, layer filtering
// and the shapes' placement on turned, scaled and mirrored objects.
#include "physics_fixture.h"

#include "host/content_error.h"

using host::Vec3;

namespace {

struct TriggerAreas : PhysicsFixture {};

// Half widths decide every step here: 0.5 for the gunner and 1 for the sight, so they overlap
// while their centres are less than 1.5 apart. The sight sits at 3, then 1.2, then 5. Only the
// enemy is moved, so the test also needs the child's area to follow its parent.
TEST_F(TriggerAreas, EnterStayAndExitAcrossSteps) {
  host::SceneObject* gunner = object("gunner", {0, 0}, "role");
  area(gunner, box("role", 1, 1));
  host::SceneObject* enemy = object("enemy", {3, 0}, "enemy");
  host::SceneObject* sight = object("sight", {0, 0}, "Untagged", enemy);
  area(sight, box("enemy_sight", 2, 1));

  EXPECT_EQ(step(), Lines{}) << "1.5 units apart: no overlap";

  enemy->setLocalPosition({1.2f, 0});
  EXPECT_EQ(step(), (Lines{"enter gunner sight", "enter sight gunner", "stay gunner sight", "stay sight gunner"}))
      << "the first step of an overlap is an enter and a stay";
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(step(), (Lines{"stay gunner sight", "stay sight gunner"})) << "a stay at every step, step " << i;

  enemy->setLocalPosition({5, 0});
  EXPECT_EQ(step(), (Lines{"exit gunner sight", "exit sight gunner"}));
  EXPECT_EQ(step(), Lines{});
}

// The sight hangs under an enemy with a different tag, so reporting the parent instead of the
// area's own object would give "enemy" where "see" is expected.
TEST_F(TriggerAreas, EventsNameTheOtherAreasOwnObject) {
  host::SceneObject* gunner = object("gunner", {0, 0}, "role");
  area(gunner, box("role", 1, 1));
  host::SceneObject* enemy = object("enemy", {0.5f, 0}, "enemy");
  host::SceneObject* sight = object("sight", {0, 0}, "see", enemy);
  area(sight, box("enemy_sight", 14, 3));

  physics().step(kStep);
  std::vector<host::PhysicsEvent> events = physics().takeEvents();
  // Without this check an empty event list would skip the loop and the test would pass having
  // compared nothing.
  ASSERT_FALSE(events.empty());
  for (const host::PhysicsEvent& ev : events) {
    if (ev.receiver.get() == sight) EXPECT_EQ(ev.other->tag(), "role");
    else if (ev.receiver.get() == gunner) EXPECT_EQ(ev.other->tag(), "see") << "the area's object, not its parent's";
    else ADD_FAILURE() << "event for " << ev.receiver->name();
  }
}

TEST_F(TriggerAreas, DestroyedOrHiddenAreasLeaveAndHearNothing) {
  struct Case {
    const char* what;
    void (*leave)(host::SceneObject* enemy);
  };
  const Case cases[] = {
      {"destroyed", [](host::SceneObject* e) { e->destroy(); }},
      {"deactivated", [](host::SceneObject* e) { e->setActive(false); }},
      {"parent deactivated", [](host::SceneObject* e) { e->parent()->setActive(false); }},
  };
  // Each case builds its own wall and group, because leaving cannot be undone for a destroyed
  // enemy. Half widths 0.2 and 0.25 add up to 0.45, more than the distance of 0.3, so the first
  // step starts an overlap that the leaving then ends.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::SceneObject* wall = object("wall", {0, 0}, "wall");
    area(wall, box("wall", 0.4f, 3));
    host::SceneObject* group = object("group", {0, 0});
    host::SceneObject* enemy = object("enemy", {0.3f, 0}, "enemy", group);
    area(enemy, box("enemy_atk", 0.5f, 0.5f));
    step();

    c.leave(enemy);
    EXPECT_EQ(step(), Lines{"exit wall enemy"}) << "the partner hears an exit, the gone area nothing";
    EXPECT_EQ(step(), Lines{});
    // Both roots go before the next case, or their areas would meet the new ones and add lines to
    // its results.
    sweep(wall);
    sweep(group);
  }
}

TEST_F(TriggerAreas, ReactivatedAreaEntersAgain) {
  host::SceneObject* wall = object("wall", {0, 0}, "wall");
  area(wall, box("wall", 0.4f, 3));
  host::SceneObject* enemy = object("enemy", {0.3f, 0}, "enemy");
  area(enemy, box("enemy_atk", 0.5f, 0.5f));
  step();
  // The step taken while the enemy is hidden ends the overlap. Coming back must therefore count as
  // a new meeting, with an enter before the stay, although neither object has moved.
  enemy->setActive(false);
  step();
  enemy->setActive(true);
  EXPECT_EQ(step(), (Lines{"enter enemy wall", "enter wall enemy", "stay enemy wall", "stay wall enemy"}));
}

TEST_F(TriggerAreas, FreedAreaEndsItsOverlapsAtTheNextStep) {
  host::SceneObject* range = object("range", {0, 0});
  area(range, box("role_range", 4.5f, 1));
  host::SceneObject* hit = object("hit", {1, 0}, "enemy_hit_range");
  area(hit, box("enemy_hit", 0.7f, 1.2f));
  step();

  sweep(hit);  // the component's onDestroyed runs as the object is freed
  Lines after = step();
  // One line, not two: the freed area has no object left to receive an exit. Only the start of the
  // line is compared, so the test leaves open how the freed partner is named.
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].rfind("exit range ", 0), 0u) << after[0];

  // If overlaps were remembered by slot alone, the newcomer could inherit the old pair and get a
  // stay without an enter.
  host::SceneObject* next = object("next", {1, 0}, "enemy_hit_range");  // may reuse the freed slot
  area(next, box("enemy_hit", 0.7f, 1.2f));
  EXPECT_EQ(step(), (Lines{"enter next range", "enter range next", "stay next range", "stay range next"}));
}

TEST_F(TriggerAreas, LayersThatDoNotMeetProduceNothing) {
  const char* pairs[][2] = {
      {"enemy_atk", "role"},       {"enemy_hit", "enemy_hit"}, {"bullet", "role_hit"},
      {"enemy_bullet", "enemy_hit"}, {"enemy_sight", "wall"},  {"role_range", "role"},
  };
  // Both boxes are 1 x 1 at the origin and cover each other fully, so nothing but the layer rule
  // can keep the step silent. Sweeping the pair stops it from meeting the next one.
  for (auto& p : pairs) {
    SCOPED_TRACE(std::string(p[0]) + " / " + p[1]);
    host::SceneObject* a = object("a", {0, 0});
    area(a, box(p[0], 1, 1));
    host::SceneObject* b = object("b", {0, 0});
    area(b, box(p[1], 1, 1));
    EXPECT_EQ(step(), Lines{});
    sweep(a);
    sweep(b);
  }
}

TEST_F(TriggerAreas, UnknownLayerOrBadShapeIsAContentErrorNamingTheObject) {
  struct Case {
    host::ShapeDef def;
    const char* expected;
  };
  // The broken definitions start from a valid box and change one thing, so the error can come only
  // from that field.
  host::ShapeDef bad_kind = box("wall", 1, 1);
  bad_kind.shape = "triangle";
  host::ShapeDef short_size = box("wall", 1, 1);
  short_size.size = {1};
  const Case cases[] = {
      {box("walls", 1, 1), "unknown physics layer \"walls\""},
      {bad_kind, "unknown shape \"triangle\""},
      {short_size, "size"},
      {box("wall", 0, 1), "size"},
      {circle("wall", -1), "radius"},
  };
  host::SceneObject* parent = object("sp_layer", {0, 0});
  host::SceneObject* obj = object("enemy0", {0, 0}, "enemy", parent);
  for (const Case& c : cases) {
    // The definition has to be set before onAttached, which is called by hand here so that its
    // exception can be caught and read.
    auto* a = obj->addComponent<host::Area>("Area");
    a->def = c.def;
    try {
      a->onAttached();
      ADD_FAILURE() << "no error for " << c.expected;
    } catch (const host::ContentError& e) {
      std::string what = e.what();
      // The full path from the parent down is required, since the bare object name might occur in
      // many places in the content.
      EXPECT_NE(what.find("sp_layer/enemy0"), std::string::npos) << what;
      EXPECT_NE(what.find(c.expected), std::string::npos) << what;
    }
  }
}

TEST_F(TriggerAreas, NewLayerTableAppliesToAreasAlreadyInTheWorld) {
  host::SceneObject* wall = object("wall", {0, 0}, "wall");
  area(wall, box("wall", 0.4f, 3));
  host::SceneObject* enemy = object("enemy", {0.3f, 0}, "enemy");
  area(enemy, box("enemy_atk", 0.5f, 0.5f));
  step();

  // An empty pair list means that no layers meet. The boxes still overlap, so the exits come from
  // the new table alone, and both sides hear one because both are still there.
  physics().setLayers({"enemy_atk", "wall"}, {});
  EXPECT_EQ(step(), (Lines{"exit enemy wall", "exit wall enemy"})) << "the layers no longer meet";
  // The pair is named wall first here. Four lines are an enter and a stay for each of the two
  // objects.
  physics().setLayers({"enemy_atk", "wall"}, {{"wall", "enemy_atk"}});
  EXPECT_EQ(step().size(), 4u) << "they meet again, in either order of naming";
  // A pair may use only names from the layer list, and "mine" is not in it.
  EXPECT_THROW(physics().setLayers({"wall"}, {{"wall", "mine"}}), host::ContentError);
}

// A bullet turned by 45 degrees next to a hit box's corner: across the diagonal their bounding
// boxes overlap but the bullet does not touch; along the diagonal its tip reaches in.
TEST_F(TriggerAreas, TurnedBoxesUseTheirTrueOutline) {
  // The box's corner is at (0.5, 0.5), about 0.57 from the bullet's centre. Turned by -45 the
  // bullet shows that corner its half thickness of 0.1, so it misses, yet its bounding box reaches
  // down to 0.9 - 0.78 = 0.12 on both axes. Turned by 45 its tip reaches about 0.9 - 0.71 = 0.19,
  // well inside.
  host::SceneObject* hit = object("hit", {0, 0});
  area(hit, box("enemy_hit", 1, 1));
  host::SceneObject* bullet = object("bullet", {0.9f, 0.9f});
  bullet->setLocalRotation(-45);
  area(bullet, box("bullet", 2, 0.2f));
  EXPECT_EQ(step(), Lines{});

  bullet->setLocalRotation(45);
  EXPECT_EQ(step().size(), 4u);
}

TEST_F(TriggerAreas, OffsetsTurnScaleAndMirrorWithTheObject) {
  struct Case {
    const char* what;
    Vec3 scale;
    float rotation;
    Vec3 probe;  // where a small probe must touch the offset area
    Vec3 miss;   // and where it must not
  };
  // An area of 0.2 x 0.2 at offset (1, 0) on an enemy at the origin with scale 0.5.
  const Case cases[] = {
      {"plain", {0.5f, 0.5f, 1}, 0, {0.5f, 0}, {-0.5f, 0}},
      {"mirrored", {-0.5f, 0.5f, 1}, 0, {-0.5f, 0}, {0.5f, 0}},
      {"turned left", {0.5f, 0.5f, 1}, 90, {0, 0.5f}, {0.5f, 0}},
  };
  // Scale applies to the offset before the turn: (1, 0) becomes (0.5, 0), then (0, 0.5) at 90
  // degrees. A negative x scale carries it to (-0.5, 0).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::SceneObject* enemy = object("enemy", {0, 0});
    enemy->setLocalScale(c.scale);
    enemy->setLocalRotation(c.rotation);
    area(enemy, box("enemy_hit", 0.2f, 0.2f, 1, 0));
    host::SceneObject* probe = object("probe", c.probe);
    area(probe, circle("bullet", 0.04f));
    // The scaled half size of 0.05 and the probe radius of 0.04 leave a tolerance of only 0.09, so
    // an offset that ignored scale, turn or mirroring would miss the probe.
    EXPECT_EQ(step().size(), 4u) << "scaled size 0.1: the probe at the offset centre touches";
    probe->setLocalPosition(c.miss);
    EXPECT_EQ(step(), (Lines{"exit enemy probe", "exit probe enemy"}));
    sweep(enemy);
    sweep(probe);
  }
}

// Enough areas on both sides that one side is filed in the grid, with a hit box too large for
// the cells and a pair far outside the battlefield: every true overlap is found, and once.
TEST_F(TriggerAreas, CrowdsOnBothSidesFindEveryPairOnce) {
  // Half sizes are kept beside the object so that the expected count can be worked out without
  // asking the physics code.
  struct Placed {
    host::SceneObject* obj;
    float half_w, half_h;
  };
  std::vector<Placed> hits, bullets;
  auto add = [&](std::vector<Placed>& to, const std::string& name, Vec3 at, const char* layer, float w, float h) {
    host::SceneObject* o = object(name, at);
    area(o, box(layer, w, h));
    to.push_back({o, w / 2, h / 2});
  };
  // The hit boxes climb by 0.05 each while the bullets stay at one height, giving both hits and
  // misses. Hit 22 is 0.617 above the bullets, within the vertical reach of 0.6 + 0.05 = 0.65; hit
  // 23 is 0.667 above and touches none.
  for (int i = 0; i < 40; ++i) add(hits, "hit" + std::to_string(i), {-6.0f + 0.3f * i, -1.0f + 0.05f * i}, "enemy_hit", 0.7f, 1.2f);
  add(hits, "giant", {0, -1}, "enemy_hit", 6, 3);
  add(hits, "far_hit", {30, 20}, "enemy_hit", 0.7f, 1.2f);
  for (int i = 0; i < 30; ++i) add(bullets, "bullet" + std::to_string(i), {-6.17f + 0.4133f * i, -0.517f}, "bullet", 0.3f, 0.1f);
  add(bullets, "far_bullet", {30.2f, 20}, "bullet", 0.3f, 0.1f);

  long expected = 0;
  for (const Placed& h : hits)
    for (const Placed& b : bullets) {
      Vec3 hp = h.obj->worldPosition(), bp = b.obj->worldPosition();
      // A negative gap is the depth of the overlap on that axis, and the boxes overlap only if
      // both gaps are negative. Hit 0 and bullet 0 give 0.17 - 0.5 and 0.483 - 0.65, so they
      // count.
      float gap_x = std::fabs(hp.x - bp.x) - (h.half_w + b.half_w);
      float gap_y = std::fabs(hp.y - bp.y) - (h.half_h + b.half_h);
      // Within 0.001 of touching, float rounding could make this count and the physics disagree,
      // so such a layout is refused.
      bool on_edge = (std::fabs(gap_x) < 1e-3f && gap_y < 1e-3f) || (std::fabs(gap_y) < 1e-3f && gap_x < 1e-3f);
      ASSERT_FALSE(on_edge) << "the layout must keep clear of touching edges";
      if (gap_x < 0 && gap_y < 0) ++expected;
    }
  ASSERT_GT(expected, 40);

  Lines lines = step();
  // A pair gives one enter to each side. Counting only those received by the hit boxes makes one
  // line per pair, comparable with the expected number.
  auto entersOfHits = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind("enter hit", 0) == 0 || l.rfind("enter giant", 0) == 0 || l.rfind("enter far_hit", 0) == 0;
  });
  EXPECT_EQ(entersOfHits, expected);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "stay far_hit far_bullet"), lines.end());
  EXPECT_EQ(std::adjacent_find(lines.begin(), lines.end()), lines.end()) << "no event twice";
}

}  // namespace
