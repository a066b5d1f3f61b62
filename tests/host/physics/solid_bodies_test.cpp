// Rigid bodies and solid colliders: pushes in continuous-force mode, damping, the template's
// mass, teleports and write-back, solid stops with one contact, layers that let bodies pass.
#include "physics_fixture.h"

#include "host/content_error.h"

using host::Vec3;

namespace {

// Advances the physics world by hand, 0.02 s at a step and without engine frames, and checks how
// rigid bodies move, stop and report contacts. Tests build objects under the fixture's root, set
// forces and velocities between steps, and read the result from the body's velocity and the
// object's world position. step() returns the events of that one step as text, from which
// contactsIn keeps the contacts. Tests that loop over cases sweep their objects away at the end of
// each round, so that no body is left to disturb the next.
struct SolidBodies : PhysicsFixture {
  // An enemy-like walker: a dynamic body with small feet on the enemies' solid layer.
  host::RigidBody* walker(const std::string& name, Vec3 at, float mass = 1, const char* layer = "enemy_solid") {
    host::SceneObject* obj = object(name, at, "enemy");
    host::RigidBody* rb = body(obj, "dynamic", mass);
    collider(obj, box(layer, 0.4f, 0.2f));
    return rb;
  }
  // A barricade: a solid collider with no rigid body, which makes it static.
  host::SceneObject* barricade(float x) {
    // Centred at y = -1 and 3.2 high, it reaches from -2.6 to 0.6, so walkers at y = -1 meet its
    // flat side. Its faces lie 0.2 either side of x.
    host::SceneObject* obj = object("barricade", {x, -1}, "wall");
    collider(obj, box("wall_block", 0.4f, 3.2f));
    return obj;
  }
  std::vector<std::string> contactsIn(const Lines& lines) {
    Lines out;
    for (const auto& l : lines)
      if (l.rfind("contact", 0) == 0) out.push_back(l);
    return out;
  }
};

TEST_F(SolidBodies, PushChangesVelocityByForceTimesStepOverMass) {
  struct Case {
    float mass;
    std::vector<Vec3> forces;  // added before one step
  };
  // The expected change is force * 0.02 / mass: 50 gives 1, -1200 on 0.25 gives -96, and the last
  // case sums to (45, -60), which on mass 3 gives (0.3, -0.4).
  const Case cases[] = {
      {1, {{50, 0}}},
      {0.25f, {{-1200, 0}}},
      {2.5f, {{0, 150}}},
      {3, {{30, 0}, {0, -60}, {15, 0}}},  // forces of one step add up
  };
  for (const Case& c : cases) {
    host::RigidBody* rb = walker("walker", {0, 0}, c.mass);
    step();  // the body is made at its first step
    Vec3 total;
    for (Vec3 f : c.forces) {
      rb->addForce(f);
      total = total + f;
    }
    step();
    EXPECT_NEAR(rb->velocity().x, total.x * kStep / c.mass, 1e-4f) << "mass " << c.mass;
    EXPECT_NEAR(rb->velocity().y, total.y * kStep / c.mass, 1e-4f) << "mass " << c.mass;
    Vec3 after = rb->velocity();
    step();
    EXPECT_EQ(rb->velocity(), after) << "a push lasts one step";
    // Frees the body along with its object, so rb must not be used after this.
    sweep(&rb->object());
  }
}

TEST_F(SolidBodies, PushOnTheFirstStepAndStartVelocityApplyToTheNewBody) {
  host::RigidBody* pushed = walker("pushed", {0, 0}, 0.5f);
  // A force given before the body exists is kept for its first step: 100 * 0.02 / 0.5 = 4.
  pushed->addForce({100, 0});
  host::RigidBody* thrown = walker("thrown", {0, 1});
  thrown->setVelocity({-3, 1});
  EXPECT_EQ(thrown->velocity(), Vec3(-3, 1)) << "read back before the body exists";
  step();
  EXPECT_NEAR(pushed->velocity().x, 100 * kStep / 0.5f, 1e-4f);
  EXPECT_NEAR(thrown->velocity().x, -3, 1e-5f);
  EXPECT_NEAR(thrown->object().worldPosition().x, -3 * kStep, 1e-5f);
}

TEST_F(SolidBodies, DampingSlowsAlongTheMotionAndNeverTurnsIt) {
  host::SceneObject* obj = object("enemy", {0, 0});
  host::RigidBody* rb = body(obj, "dynamic", 1, 5);
  rb->setVelocity({2, -1});
  float last_speed = std::hypot(2.0f, -1.0f);
  // Forty steps are 0.8 s. A damping of 5 over that time leaves roughly a fiftieth of the starting
  // speed of 2.24, about 0.05, which is under the final bound of 0.1.
  for (int i = 0; i < 40; ++i) {
    step();
    Vec3 v = rb->velocity();
    ASSERT_GT(v.x, 0) << "step " << i;
    ASSERT_LT(v.y, 0) << "step " << i;
    EXPECT_NEAR(v.x / v.y, -2, 1e-3f) << "the direction stays";
    EXPECT_LT(std::hypot(v.x, v.y), last_speed);
    last_speed = std::hypot(v.x, v.y);
  }
  EXPECT_LT(last_speed, 0.1f);
}

TEST_F(SolidBodies, MassIsTheTemplatesWhateverTheFixtures) {
  struct Case {
    const char* what;
    std::vector<host::ShapeDef> colliders;
    bool hide_collider_child;
  };
  // The body's mass is 4 in each case, so the same push must give 40 * 0.02 / 4 = 0.2 whatever the
  // size, number or offset of the shapes.
  const Case cases[] = {
      {"no collider", {}, false},
      {"a large box", {box("enemy_solid", 3, 3)}, false},
      {"two circles", {circle("enemy_solid", 1), circle("enemy_solid", 2, 1, 0)}, false},
      {"collider hidden again", {box("enemy_solid", 3, 3)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::SceneObject* obj = object("enemy", {0, 0});
    host::RigidBody* rb = body(obj, "dynamic", 4);
    host::SceneObject* feet = object("feet", {0, 0}, "Untagged", obj);
    for (const auto& d : c.colliders) collider(feet, d);
    step();
    if (c.hide_collider_child) {
      // Takes the shape away from a body that already exists; the step after it lets the world act
      // on that before the push is measured.
      feet->setActive(false);
      step();
    }
    rb->addForce({40, 0});
    step();
    EXPECT_NEAR(rb->velocity().x, 40 * kStep / 4, 1e-5f);
    sweep(obj);
  }
}

TEST_F(SolidBodies, MovedObjectTeleportsTheBodyKeepingItsVelocity) {
  host::SceneObject* layer = object("sp_layer", {0, 0});
  // At this scale world x = 3 is local x = 6, so mixing up the two spaces would show.
  layer->setLocalScale({0.5f, 0.5f, 1});  // local and world positions differ
  host::SceneObject* obj = object("enemy", {0, 0, -5}, "enemy", layer);
  host::RigidBody* rb = body(obj, "dynamic");
  rb->setVelocity({1, 0});
  step();
  EXPECT_NEAR(obj->worldPosition().x, kStep, 1e-5f) << "written back to the object";
  EXPECT_EQ(obj->worldPosition().z, -5) << "depth is the game's";

  // Moving the object between steps carries the body along, and the next step goes on from there:
  // 3 + 0.02.
  obj->setWorldPosition({3, -1, -5});
  step();
  EXPECT_NEAR(obj->worldPosition().x, 3 + kStep, 1e-5f);
  EXPECT_NEAR(obj->worldPosition().y, -1, 1e-5f);
  EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);

  for (int i = 0; i < 10; ++i) step();
  // One step since the teleport plus these ten make 11, so x is 3.22.
  EXPECT_NEAR(obj->worldPosition().x, 3 + 11 * kStep, 1e-4f) << "no drift from rounding through the parent";
}

TEST_F(SolidBodies, WalkerStopsAtTheBarricadeWithOneContact) {
  barricade(-2.2f);
  host::RigidBody* rb = walker("enemy", {-5, -1});
  // Set after the collider was attached but before the first step, and the shape still has to come
  // out scaled.
  rb->object().setLocalScale({0.35f, 0.35f, 1});  // feet of 0.14 x 0.07
  std::vector<Lines> contacts;
  // The gap of about 2.5 is crossed in some 65 steps at this push, so most of the 400 are spent
  // leaning on the wall, where a repeated contact would show.
  for (int i = 0; i < 400; ++i) {
    rb->addForce({3, 0});  // walking right, towards the wall
    Lines c = contactsIn(step());
    if (!c.empty()) contacts.push_back(c);
  }
  float face = -2.2f - 0.2f - 0.07f;  // the wall's left face less half the scaled feet
  EXPECT_NEAR(rb->object().worldPosition().x, face, 0.02f);
  EXPECT_NEAR(rb->velocity().x, 0, 0.05f);
  ASSERT_EQ(contacts.size(), 1u) << "one contact while it keeps pushing";
  // Both sides hear of the touch. step() sorts its lines, which puts the barricade's first.
  EXPECT_EQ(contacts[0], (Lines{"contact barricade enemy", "contact enemy barricade"}));
}

TEST_F(SolidBodies, LayersThatDoNotMeetPassThrough) {
  struct Case {
    const char* mover;
    const char* blocker;
  };
  const Case cases[] = {{"enemy_solid", "enemy_solid"}, {"role_solid", "wall_block"}, {"enemy_solid", "room"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mover) + " through " + c.blocker);
    host::RigidBody* mover = walker("mover", {-1, 0}, 1, c.mover);
    host::RigidBody* blocker = walker("blocker", {0, 0}, 1, c.blocker);
    mover->setVelocity({2, 0});
    bool any_contact = false;
    // Sixty steps at speed 2 cover 2.4, from -1 to 1.4. The |= runs step() on each pass, where a
    // short-circuiting || would stop the world after a first contact.
    for (int i = 0; i < 60; ++i) any_contact |= !contactsIn(step()).empty();
    EXPECT_GT(mover->object().worldPosition().x, 1) << "passed the other body";
    EXPECT_FALSE(any_contact);
    sweep(&mover->object());
    sweep(&blocker->object());
  }
}

// A body's collider may sit on a child object: its offset counts from the body, mirrored with it.
TEST_F(SolidBodies, ChildColliderCountsFromTheBodyAndMirrorsWithIt) {
  barricade(2.2f);
  // Facing 1 puts the feet ahead, so the body stops at 2 - 0.2 - 1 = 0.8. Facing -1 puts them
  // behind, so the body, which has no shape of its own, passes through the wall and stops at 2.8.
  for (float facing : {1.0f, -1.0f}) {
    SCOPED_TRACE(facing > 0 ? "feet ahead" : "mirrored: feet behind");
    host::SceneObject* enemy = object("enemy", {-1, -1});
    enemy->setLocalScale({facing, 1, 1});
    host::RigidBody* rb = body(enemy, "dynamic");
    host::SceneObject* feet = object("feet", {1, 0}, "Untagged", enemy);
    collider(feet, box("enemy_solid", 0.4f, 0.2f));
    for (int i = 0; i < 300; ++i) {
      rb->addForce({3, 0});
      step();
    }
    // The feet touch the wall's face at 2.0; the body is 1 unit behind them (or ahead when mirrored).
    EXPECT_NEAR(enemy->worldPosition().x, 2.0f - 0.2f - facing, 0.02f);
    sweep(enemy);
  }
}

TEST_F(SolidBodies, HiddenBodyTakesNoPartUntilShownAgain) {
  host::RigidBody* rb = walker("enemy", {-5, -1});
  // Its near face is at -4.2, well beyond what the walker covers here, so the wall can't change
  // the speed checked at the end.
  barricade(-4);
  host::RigidBody* other = walker("other", {-3, -1});
  rb->setVelocity({1, 0});
  step();
  rb->object().setActive(false);
  other->object().setActive(false);
  float x = rb->object().worldPosition().x;
  // A single push that was kept would add 100 * 0.02 = 2 to the velocity, so the check for 1 after
  // showing shows that none survived.
  for (int i = 0; i < 10; ++i) {
    rb->addForce({100, 0});  // dropped: a push lasts one step
    step();
  }
  EXPECT_EQ(rb->object().worldPosition().x, x);
  rb->object().setActive(true);
  step();
  EXPECT_NEAR(rb->velocity().x, 1, 1e-5f) << "its velocity was kept";
  EXPECT_GT(rb->object().worldPosition().x, x);
}

TEST_F(SolidBodies, FreedBodiesAndCollidersLeaveTheWorldInEitherOrder) {
  barricade(0);
  // The body's object goes with a child collider; a collider goes before its body's object.
  host::RigidBody* a = walker("a", {-0.5f, -1});
  host::SceneObject* a_feet = object("feet", {0, 0}, "Untagged", &a->object());
  collider(a_feet, box("enemy_solid", 0.4f, 0.2f));
  host::RigidBody* b = walker("b", {0.5f, -1});
  host::SceneObject* b_feet = object("feet", {0, 0}, "Untagged", &b->object());
  collider(b_feet, box("enemy_solid", 0.4f, 0.2f));
  step();
  // The two orders: here a body goes together with the child holding one of its shapes, and next a
  // child's shape goes while its body lives on.
  sweep(&a->object());
  sweep(b_feet);
  // Gives b a velocity of -1, so one step takes it from 0.5 to 0.48. It then stops at 0.4, the
  // wall's face at 0.2 plus half the width of its own feet.
  b->addForce({-50, 0});
  step();
  EXPECT_LT(b->object().worldPosition().x, 0.5f) << "the remaining body still moves";
  for (int i = 0; i < 30; ++i) step();
  EXPECT_NEAR(b->object().worldPosition().x, 0.4f, 0.03f) << "its own feet stop at the barricade (Box2D keeps a skin)";
}

TEST_F(SolidBodies, FreeTurningBodyWritesItsRotationBack) {
  host::SceneObject* post = object("post", {0, 0});
  collider(post, box("wall_block", 0.2f, 0.2f));
  for (bool fixed : {true, false}) {
    SCOPED_TRACE(fixed ? "fixed rotation" : "free rotation");
    // The crate's bottom edge is at -0.1 and the post's top at 0.1, so they hit well below the
    // crate's centre at 0.4 and the blow turns it if it is free to turn.
    host::SceneObject* obj = object("crate", {-1, 0.4f});
    // Built without the body() helper, which attaches at once and would leave no chance to set
    // fixed_rotation first.
    auto* rb = obj->addComponent<host::RigidBody>("RigidBody");
    rb->fixed_rotation = fixed;
    rb->onAttached();
    collider(obj, box("enemy_solid", 1, 1));
    rb->setVelocity({3, 0});  // its lower corner clips the post
    for (int i = 0; i < 30; ++i) step();
    if (fixed)
      EXPECT_EQ(obj->worldRotation(), 0);
    else
      EXPECT_GT(std::fabs(obj->worldRotation()), 1);
    sweep(obj);
  }
}

TEST_F(SolidBodies, BadBodySettingsAreContentErrors) {
  struct Case {
    const char* type;
    float mass, damping;
    const char* expected;
  };
  const Case cases[] = {
      {"dynamc", 1, 0, "unknown \"body\" \"dynamc\""},
      {"dynamic", 0, 0, "mass"},
      {"dynamic", 1, -1, "linear_damping"},
  };
  host::SceneObject* obj = object("enemy0", {0, 0});
  for (const Case& c : cases) {
    auto* rb = obj->addComponent<host::RigidBody>("RigidBody");
    rb->type = c.type;
    rb->mass = c.mass;
    rb->linear_damping = c.damping;
    try {
      // The settings are checked on attaching, so they have to be filled in before this call. The
      // message must name the object and the component as well as the fault.
      rb->onAttached();
      ADD_FAILURE() << "accepted: " << c.expected;
    } catch (const host::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("enemy0: RigidBody"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
  // The zero mass refused for a dynamic body above is accepted for a static one.
  EXPECT_NO_THROW(body(object("post", {0, 0}), "static", 0));
}

}  // namespace
