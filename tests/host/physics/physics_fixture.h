// A tiny battlefield for physics tests: an engine with the game's layer table and a root to
// hang hand-made objects on, with helpers to give them areas, bodies and colliders.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "host/engine.h"
#include "host/physics/area.h"
#include "host/physics/collider.h"
#include "host/physics/rigid_body.h"
#include "host/scene_object.h"

struct PhysicsFixture : ::testing::Test {
  static constexpr float kStep = 0.02f;

  host::Engine engine{host::Engine::Options{}};
  host::SceneObject root{"root"};  // freed before the engine, so the world sees every removal

  host::PhysicsWorld& physics() { return engine.physics(); }

  host::SceneObject* object(const std::string& name, host::Vec3 pos, const std::string& tag = "Untagged",
                            host::SceneObject* parent = nullptr) {
    auto obj = std::make_unique<host::SceneObject>(name);
    obj->setTag(tag);
    obj->setLocalPosition(pos);
    host::SceneObject* raw = obj.get();
    (parent ? parent : &root)->addChild(std::move(obj));
    return raw;
  }

  static host::ShapeDef box(const std::string& layer, float w, float h, float ox = 0, float oy = 0) {
    host::ShapeDef d;
    d.shape = "box";
    d.size = {w, h};
    d.offset = {ox, oy};
    d.layer = layer;
    return d;
  }
  static host::ShapeDef circle(const std::string& layer, float radius, float ox = 0, float oy = 0) {
    host::ShapeDef d;
    d.shape = "circle";
    d.radius = radius;
    d.offset = {ox, oy};
    d.layer = layer;
    return d;
  }

  host::Area* area(host::SceneObject* obj, const host::ShapeDef& def) {
    auto* a = obj->addComponent<host::Area>("Area");
    a->def = def;
    a->onAttached();
    return a;
  }
  host::Collider* collider(host::SceneObject* obj, const host::ShapeDef& def) {
    auto* c = obj->addComponent<host::Collider>("Collider");
    c->def = def;
    c->onAttached();
    return c;
  }
  host::RigidBody* body(host::SceneObject* obj, const std::string& type, float mass = 1, float damping = 0) {
    auto* b = obj->addComponent<host::RigidBody>("RigidBody");
    b->type = type;
    b->mass = mass;
    b->linear_damping = damping;
    b->onAttached();
    return b;
  }

  // Frees an object (and its subtree) as the end-of-tick sweep does.
  static void sweep(host::SceneObject* obj) { obj->parent()->detachChild(obj).reset(); }

  // One step; its events as "kind receiver other" lines, sorted (their order is not defined).
  std::vector<std::string> step() {
    physics().step(kStep);
    std::vector<std::string> lines;
    for (const host::PhysicsEvent& ev : physics().takeEvents()) lines.push_back(describe(ev));
    std::sort(lines.begin(), lines.end());
    return lines;
  }

  static std::string describe(const host::PhysicsEvent& ev) {
    static const char* kinds[] = {"enter", "stay", "exit", "contact"};
    auto name = [](const host::ObjRef& r) { return r.get() ? r.get()->name() : std::string("<gone>"); };
    return std::string(kinds[static_cast<int>(ev.kind)]) + " " + name(ev.receiver) + " " + name(ev.other);
  }
};

using Lines = std::vector<std::string>;
