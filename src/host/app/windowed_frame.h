// The windowed game's frame: reads input, waits for the frame's time, runs the game unless the
// window is away, then draws. While the window is away nothing runs: no ticks, no real time.
#pragma once

namespace host {

class Backend;
class Engine;

// Plays one frame on the window's backend; false once the player has quit.
bool playWindowedFrame(Engine& engine, Backend& window);

}  // namespace host
