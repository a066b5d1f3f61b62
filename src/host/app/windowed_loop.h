// The windowed game's frame loop: input, the next frame's time, a frame of the game (skipped
// while the window is away) and drawing, until the player quits. On a desktop it returns
// then; in a browser the page's animation frames drive it and it never returns.
#pragma once
#include "host/app/windowed_frame.h"

namespace host {

class Engine;
class SdlBackend;

// Plays the engine's running scene in the open window. Both must live until it returns.
// With before_frame every frame is an exact one (see playWindowedFrame).
void playWindowed(Engine& engine, SdlBackend& window, const BeforeExactFrame& before_frame = {});

}  // namespace host
