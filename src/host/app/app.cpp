/*
 * Turns the command line into one run of the engine and an exit code. runApp parses the arguments,
 * answers help and version, and catches the exceptions that run lets out. run reads the script,
 * finds the assets, builds the engine and a backend, then hands over to a scenario, the bot, a
 * recording or plain windowed play. Faults in the arguments, the script, a named assets folder or
 * the recorder's setup give 2; a window that does not open or an exception caught in runApp gives
 * 1.
 */
#include "host/app/app.h"

#include <chrono>
#include <cstdint>
#include <exception>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/app/asset_location.h"
#include "host/app/windowed_loop.h"
#include "host/autoplay/autoplay_session.h"
#include "host/backend/backend.h"
#include "host/backend/headless_backend.h"
#include "host/backend/sdl_backend.h"
#include "host/content_check.h"
#include "host/content_error.h"
#include "host/engine.h"
#include "host/recording/input_recorder.h"
#include "host/scenario/command_line.h"
#include "host/scenario/scenario_runner.h"
#include "host/scenario/script.h"

namespace host {

namespace {

int badCommandLine(const std::string& why) {
  std::cerr << "nightwall: " << why << "\n" << usageText();
  return 2;
}

// Reads and checks the whole script before anything runs.
std::optional<std::vector<ScriptCommand>> loadScript(const std::string& source, std::string& error) {
  std::string name = source == "-" ? "standard input" : source;
  std::vector<ScriptCommand> commands;
  std::optional<std::vector<ScriptCommand>> parsed;
  if (source == "-") {
    parsed = parseScript(std::cin, error);
  } else {
    std::ifstream in(source);
    if (!in) {
      error = name + ": cannot be read";
      return std::nullopt;
    }
    parsed = parseScript(in, error);
  }
  // The parser's message does not say which source it read, so the name is put in front here.
  if (!parsed) error = name + ": " + error;
  return parsed;
}

// A steady clock may count from boot and give close values on every start; mixing in the wall
// clock tells such runs apart.
uint64_t clockSeed() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

int run(const CommandLine& cl) {
  std::optional<std::vector<ScriptCommand>> script;
  if (!cl.script.empty()) {
    std::string error;
    script = loadScript(cl.script, error);
    if (!script) {
      std::cerr << "nightwall: " << error << "\n";
      return 2;
    }
  }
  // The backends outlive the engine: its scene's sounds are stopped through them.
  std::unique_ptr<HeadlessBackend> headless;
  std::unique_ptr<SdlBackend> window;
  // Locals are destroyed in reverse order, so these declarations have to stay above engine.
  Backend* backend = nullptr;

  Engine::Options options;
  options.save_dir = cl.save_dir.empty() ? defaultSaveDir() : cl.save_dir;
  // The test is whether a seed was given, not its value, so a seed of 0 counts too.
  options.seed = cl.seed ? *cl.seed : clockSeed();
  options.verbose = cl.verbose;
  std::string error;
  std::optional<std::string> assets = findAssets(assetSearchFor(cl.assets_dir), error);
  if (!assets) {
    std::cerr << "nightwall: " << error << "\n";
    // A folder named on the command line is the caller's mistake (2); a failed search of the
    // built-in places is not (1).
    return cl.assets_dir.empty() ? 1 : 2;
  }
  options.assets_dir = *assets;
  Engine engine(options);
  // Comes before any backend is made, so an exception from here reaches runApp before a window has
  // opened.
  checkReachableContent();

  if (cl.headless) {
    headless = std::make_unique<HeadlessBackend>();
    backend = headless.get();
  } else {
    window = std::make_unique<SdlBackend>();
    if (!window->open(error)) {
      std::cerr << "nightwall: cannot open the window: " << error << "\n"
                << "(run with --headless --script FILE where there is no display)\n";
      return 1;
    }
    backend = window.get();
  }
  engine.setBackend(backend);

  if (script) {
    // One frame of a script. The result of nextFrame is dropped and both branches run kExactFrame,
    // so the game sees the same frame length with or without a window. False means the player
    // closed the window.
    auto step = [&]() -> bool {
      if (window) {
        if (!window->pollEvents(engine)) return false;
        window->nextFrame(engine);
        engine.runFrame(kExactFrame);
        window->present(engine);
      } else {
        engine.runFrame(kExactFrame);
      }
      return true;
    };
    ScenarioRunner runner(engine, *backend, step, std::cout);
    // Only a scene named on the command line is loaded here; unlike the run without a script,
    // there is no fallback to Main.
    if (!cl.scene.empty()) {
      engine.loadScene(cl.scene);
      runner.markStarted();
    }
    return runner.run(*script);
  }

  const std::string first_scene = cl.scene.empty() ? "Main" : cl.scene;
  std::unique_ptr<InputRecorder> recorder;
  if (!cl.record.empty()) {
    try {
      // Built before the first scene is loaded, with the seed and scene this run starts from. The
      // catch makes a failure exit with 2, where runApp's handlers would give 1.
      recorder = std::make_unique<InputRecorder>(engine, *backend, cl.record, options.seed, first_scene);
    } catch (const std::runtime_error& e) {
      std::cerr << "nightwall: " << e.what() << "\n";
      return 2;
    }
  }
  engine.loadScene(first_scene);
  if (cl.autoplay) {
    BotSettings bot;
    bot.nights = cl.nights;
    bot.never_buy = cl.never_buy;
    // The engine's seed, so one number fixes both.
    bot.seed = options.seed;
    return runAutoplay(engine, window.get(), bot, recorder.get(), std::cout);
  }
  if (!recorder) {
    playWindowed(engine, *window);
    return 0;
  }
  // Every frame exactly 1/60 s, so the recording replays frame for frame.
  playWindowed(engine, *window, [&]() {
    // The callback always returns true, so the recorder never ends the play; finish is reached
    // once the player quits.
    recorder->beforeFrame();
    return true;
  });
  std::cout << recorder->finish() << "\n";
  return 0;
}

}  // namespace

int runApp(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  std::optional<CommandLine> cl = parseCommandLine(args, error);
  if (!cl) return badCommandLine(error);
  // Help wins when version is asked for as well, and neither builds an engine.
  if (cl->help) {
    std::cout << usageText();
    return 0;
  }
  if (cl->version) {
    std::cout << versionText();
    return 0;
  }
  try {
    return run(*cl);
  } catch (const ContentError& e) {
    std::cerr << "nightwall: " << e.what() << "\n";
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "nightwall: " << e.what() << "\n";
    return 1;
  }
}

}  // namespace host
