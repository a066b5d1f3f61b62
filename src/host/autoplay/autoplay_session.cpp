#include "host/autoplay/autoplay_session.h"

#include <iostream>

#include "host/app/windowed_loop.h"
#include "host/engine.h"
#include "host/recording/input_recorder.h"

namespace host {

namespace {

// A long run without a recording forgets the sounds and log lines that only a dump would
// show, once a minute, so that it keeps no more of them than a minute's worth.
constexpr long kForgetEvery = 3600;

void forgetUnshownOutput(Engine& engine) {
  engine.takeSoundsStarted();
  engine.log().takeSinceLast();
}

}  // namespace

int runAutoplay(Engine& engine, SdlBackend* window, const BotSettings& settings, InputRecorder* recorder,
                std::ostream& out) {
  AutoplayBot bot(engine, settings, out);
  long frames = 0;
  auto before_frame = [&]() {
    if (!bot.play()) return false;
    if (recorder)
      recorder->beforeFrame();
    else if (++frames % kForgetEvery == 0)
      forgetUnshownOutput(engine);
    return true;
  };
  if (window) {
    playWindowed(engine, *window, before_frame);
  } else {
    while (before_frame()) engine.runFrame(kExactFrame);
  }
  if (recorder) out << recorder->finish() << "\n";
  out << bot.summary() << std::endl;
  if (!bot.stuck().empty()) {
    std::cerr << "nightwall: --autoplay: the bot gave up: " << bot.stuck() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace host
