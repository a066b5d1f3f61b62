/*
 * Carries out parsed commands one after another and turns the first failure into a message on
 * standard error and an exit code. run loads the scene "Main" if a command needs a scene before
 * one was started, then hands each command to execute. frames applies the held stick before each
 * step and notes a closed window in window_closed_, which run reads afterwards. Word counts and
 * number ranges are taken as already checked by parseScript, so commands built another way must
 * keep the same rules.
 */
#include "host/scenario/scenario_runner.h"

#include <cmath>
#include <iostream>

#include "host/backend/backend.h"
#include "host/backend/stick_axes.h"
#include "host/base/quoted.h"
#include "host/bindings.h"
#include "host/content_error.h"
#include "host/engine.h"
#include "host/input/joystick.h"
#include "host/scenario/decimal.h"
#include "host/scenario/state_dump.h"
#include "host/templates.h"

namespace host {

ScenarioRunner::ScenarioRunner(Engine& engine, Backend& backend, std::function<bool()> step_frame,
                               std::ostream& out)
    : engine_(engine), backend_(backend), step_frame_(std::move(step_frame)), out_(out) {}

int ScenarioRunner::fail(const ScriptCommand& cmd, int code, const std::string& why) {
  std::cerr << "nightwall: script line " << cmd.line << ": " << cmd.name << ": " << why << "\n";
  return code;
}

void ScenarioRunner::applyStick() {
  if (!stick_held_) return;
  if (auto* js = stick_.get()) js->dragFromRest(stick_x_, stick_y_, kStickRestX, kStickRestY);
}

bool ScenarioRunner::frames(long count) {
  for (long i = 0; i < count; ++i) {
    // The stick is set again before each frame, so a joystick that is found only later still gets
    // the held position.
    applyStick();
    if (backend_.quitRequested() || !step_frame_()) {
      window_closed_ = true;
      return false;
    }
  }
  return true;
}

int ScenarioRunner::run(const std::vector<ScriptCommand>& script) {
  for (const ScriptCommand& cmd : script) {
    // Setup commands do not trigger the implicit load, so their settings are in place when the
    // scene loads: with "seed 7" then "wait 1", the seed is set first and "Main" is loaded just
    // before the wait.
    bool setup = cmd.name == "seed" || cmd.name == "screen" || cmd.name == "store" || cmd.name == "ads";
    if (!setup && !started_ && cmd.name != "start" && cmd.name != "scene") {
      engine_.loadScene("Main");
      started_ = true;
    }
    int code = execute(cmd);
    if (code != 0) return code;
    // quit has no branch in execute; it ends the run here. The result of frames is not passed up
    // either, so this test is what stops the script after the window closes.
    if (cmd.name == "quit" || window_closed_ || backend_.quitRequested()) return 0;
  }
  return 0;
}

int ScenarioRunner::execute(const ScriptCommand& cmd) {
  const std::string& c = cmd.name;
  if (c == "seed") {
    uint64_t seed = 0;
    parseDecimalUnsigned(cmd.words[0], seed);  // the reader has checked it
    engine_.random().reseed(seed);
  } else if (c == "screen") {
    engine_.screen().width = static_cast<int>(cmd.numbers[0]);
    engine_.screen().height = static_cast<int>(cmd.numbers[1]);
  } else if (c == "store") {
    engine_.store().set(cmd.words[0], static_cast<int32_t>(cmd.numbers[0]));
  } else if (c == "start" || c == "scene") {
    std::string name = c == "start" ? "Main" : cmd.words[0];
    // Looked up before loading, so a misspelt name gives code 2 while a scene whose content fails
    // to load gives code 1.
    if (c == "scene" && !assetFileExists("scenes/" + name + ".json")) return fail(cmd, 2, "no scene " + quoted(name));
    try {
      engine_.loadScene(name);
    } catch (const ContentError& e) {
      return fail(cmd, 1, e.what());
    }
    started_ = true;
  } else if (c == "wait") {
    // Rounds to the nearest frame: 0.5 becomes 30 frames, 0.02 (1.2 frames) becomes 1, and 0.005
    // (0.3) passes none.
    frames(std::lround(cmd.numbers[0] * 60.0));
  } else if (c == "frames") {
    frames(static_cast<long>(cmd.numbers[0]));
  } else if (c == "press") {
    if (engine_.ads().showing()) return fail(cmd, 3, "an ad covers the screen");
    const std::string& handler = cmd.words[0];
    // The index is 0 when the script gives none; the message below shows it only for handlers that
    // take one.
    int index = cmd.numbers.empty() ? 0 : static_cast<int>(cmd.numbers[0]);
    bool by_index = Handlers::instance().takesIndex(handler);
    SceneObject* target = engine_.topmostButton(handler, index);
    if (!target)
      return fail(cmd, 3,
                  "no visible button bound to " + quoted(handler) + (by_index ? " " + std::to_string(index) : std::string()));
    if (!engine_.press(*target)) return fail(cmd, 3, "the button's handler " + quoted(handler) + " has no target here");
  } else if (c == "call") {
    std::vector<double> args(cmd.numbers.begin(), cmd.numbers.end());
    std::string error;
    if (!Operations::instance().call(cmd.words[0], args, error)) return fail(cmd, 3, error);
  } else if (c == "stick") {
    stick_held_ = true;
    stick_x_ = static_cast<float>(cmd.numbers[0]);
    stick_y_ = static_cast<float>(cmd.numbers[1]);
    applyStick();
  } else if (c == "release") {
    // Cleared even when no joystick is found; otherwise the next frame would drag the stick again.
    stick_held_ = false;
    if (auto* js = stick_.get()) js->release();
  } else if (c == "ads") {
    AdNetwork::Kind kind = cmd.words[0] == "rewarded"       ? AdNetwork::Kind::Rewarded
                           : cmd.words[0] == "interstitial" ? AdNetwork::Kind::Interstitial
                                                            : AdNetwork::Kind::Secondary;
    engine_.ads().setFill(kind, cmd.words[1] == "fill");
  } else if (c == "ad") {
    bool ok = cmd.words[0] == "finish" ? engine_.ads().finish() : engine_.ads().close();
    if (!ok) return fail(cmd, 3, "no ad is on screen");
  } else if (c == "dump") {
    out_ << dumpState(engine_) << "\n";
    out_.flush();
  } else if (c == "shot") {
    std::string error;
    if (!backend_.screenshot(engine_, cmd.words[0], error)) return fail(cmd, 1, error);
  }
  return 0;
}

}  // namespace host
