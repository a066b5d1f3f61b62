// A run of the built-in bot: headless as fast as the machine goes, or in the window at the
// game's own pace for anyone to watch, until it has played its nights or the window closes.
#pragma once
#include <ostream>

#include "host/autoplay/autoplay_bot.h"

namespace host {

class Engine;
class InputRecorder;
class SdlBackend;

// Plays the engine's running scene with the bot (in the window when there is one, else
// headless), noting every frame in the recorder when there is one. Prints the bot's progress
// lines to out, then the recording's final dump, then the summary. Returns the exit code: 0,
// or 1 when the bot gave up (said on stderr).
int runAutoplay(Engine& engine, SdlBackend* window, const BotSettings& settings, InputRecorder* recorder,
                std::ostream& out);

}  // namespace host
