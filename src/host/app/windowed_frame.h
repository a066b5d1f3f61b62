// The windowed game's frame: reads input, waits for the frame's time, runs the game unless the
// window is away, then draws. While the window is away nothing runs: no ticks, no real time.
#pragma once
#include <functional>

namespace host {

class Backend;
class Engine;

// The length of every frame of an exact run (scripts, recordings, the bot): what a replay
// advances per frame, so that a run and its replay see the same times.
constexpr double kExactFrame = 1.0 / 60.0;

// What an exact run does just before each of its frames (the bot's move, the recorder's
// note); false ends the run before that frame.
using BeforeExactFrame = std::function<bool()>;

// Plays one frame on the window's backend; false once the player has quit. Without
// before_frame the frame lasts the real time since the last one; with it the frame lasts
// exactly kExactFrame (paced to the display) and before_frame runs first, false from it
// ending the play.
bool playWindowedFrame(Engine& engine, Backend& window, const BeforeExactFrame& before_frame = {});

}  // namespace host
