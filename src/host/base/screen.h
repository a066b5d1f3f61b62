// The screen the game is drawn on: its size in pixels (the window's, or the script's).
#pragma once

namespace host {

struct ScreenSize {
  int width = 1280;
  int height = 720;
};

}  // namespace host
