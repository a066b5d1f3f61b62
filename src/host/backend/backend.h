// A platform backend: where input comes from and frames go. The SDL one has a window, audio
// and a clock; the headless one has none of these and advances exactly 1/60 s per frame.
#pragma once
#include <string>

namespace host {

class Engine;
class AudioDevice;

class Backend {
 public:
  virtual ~Backend() = default;
  // Reads input into the engine (joystick, button taps, focus). False when the player quits.
  virtual bool pollEvents(Engine& engine) = 0;
  // Draws the current scene.
  virtual void present(Engine& engine) = 0;
  // Waits for the next frame; returns its real duration in seconds.
  virtual double nextFrame(Engine& engine) = 0;
  // Renders the current frame into a PNG. False with a message when it cannot.
  virtual bool screenshot(Engine& engine, const std::string& png_path, std::string& error) = 0;
  virtual AudioDevice& audio() = 0;
  // True while the game should not advance (the window is in the background).
  virtual bool paused() const { return false; }

  // The player asked to leave the program (the title's quit button, the window's close):
  // the program stops after the current frame.
  void requestQuit() { quit_requested_ = true; }
  bool quitRequested() const { return quit_requested_; }

 private:
  bool quit_requested_ = false;
};

}  // namespace host
