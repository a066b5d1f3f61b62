// A battle scene on the real content, held by day with game time running (nothing spawns by
// itself), for placing enemies, firing shots and stepping fixed ticks by hand.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/role.h"
#include "core/game.h"
#include "core/register_game.h"
#include "core/main_controller.h"
#include "enemies/enemy.h"
#include "host/engine.h"
#include "host/scene_object.h"

struct Battle : ::testing::Test {
  Battle() {
    registerGame();
    host::Engine::Options options;
    options.seed = 11;
    engine = std::make_unique<host::Engine>(options);
    engine->store().set("game_teach0", 1);
    engine->store().set("game_teach1", 1);
    Main::is_sound = 1;
    engine->loadScene("Game");
    engine->runFrame(1.0 / 60);  // everything begins; the day banner pauses the game
    game().day_state_index = 11;
    host::clock().setTimeScale(1);
  }

  Game& game() { return *Game::share(); }
  host::SceneObject& layer() { return *game().sp_layer; }
  host::SceneObject& gunner() { return *game().sp_role; }
  Role& role() { return *gunner().getComponent<Role>(); }

  // Fixed steps of game time, one per frame of exactly one step.
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine->runFrame(host::Clock::kFixedStep);
  }

  // The newest object in the depth layer.
  host::SceneObject& newest() { return *layer().child(layer().childCount() - 1); }

  // Live objects of a template directly under a parent (the depth layer by default).
  std::vector<host::SceneObject*> made(const std::string& template_path, host::SceneObject* parent = nullptr) {
    host::SceneObject& p = parent ? *parent : layer();
    std::vector<host::SceneObject*> out;
    for (int i = 0; i < p.childCount(); ++i) {
      host::SceneObject* o = p.child(i);
      if (!o->destroyed() && o->templatePath() == template_path) out.push_back(o);
    }
    return out;
  }

  // A normal enemy of the kind, placed and begun. Out of the gunner's sight unless placed near it.
  Enemy& enemyAt(int kind, host::Vec3 pos, bool is_left = true) {
    game().addEnemy(kind, pos, is_left);
    Enemy& e = *newest().getComponent<Enemy>();
    engine->runFrame(0);  // begins it without letting time pass
    return e;
  }
  Enemy& bossAt(int index, host::Vec3 pos, bool is_left = true) {
    game().addBoss(index, pos, is_left);
    Enemy& e = *newest().getComponent<Enemy>();
    engine->runFrame(0);
    return e;
  }

  // A bare object with a tag, standing in for the other side of a trigger callback.
  host::SceneObject& marker(const std::string& tag, host::Vec3 pos) {
    auto obj = std::make_unique<host::SceneObject>("marker_" + tag);
    obj->setTag(tag);
    obj->setLocalPosition(pos);
    host::SceneObject& ref = *obj;
    engine->scene()->root().addChild(std::move(obj));
    return ref;
  }

  // A component on a named child of an object ("atk_wide" of an enemy).
  template <class T>
  T& part(host::SceneObject& obj, const std::string& child) {
    host::SceneObject* c = obj.find(child);
    EXPECT_NE(c, nullptr) << child;
    return *c->getComponent<T>();
  }

  std::unique_ptr<host::Engine> engine;
};

// Far above the battlefield: no sight area there reaches the gunner.
inline const host::Vec3 kOutOfSight(5.5f, 6, 1);
