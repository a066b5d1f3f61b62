// The backend without a window or sound device: frames advance exactly 1/60 s and nothing is
// shown, but a screenshot draws the frame with the same renderer on a software surface.
#pragma once
#include <memory>
#include <string>

#include "host/audio/audio_source.h"
#include "host/backend/backend.h"
#include "host/base/silent_audio.h"

namespace host {

class OffscreenFrame;

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend();
  ~HeadlessBackend() override;

  // True until the game asks to quit: a headless run ends when its script does.
  bool pollEvents(Engine& engine) override;
  // Draws nothing.
  void present(Engine& engine) override;
  // Exactly 1/60 s, without waiting.
  double nextFrame(Engine& engine) override;
  // Draws the current frame at 1280x720 and writes it as a PNG; false with a message naming
  // the path when it cannot be drawn or written.
  bool screenshot(Engine& engine, const std::string& png_path, std::string& error) override;
  AudioDevice& audio() override { return audio_; }

 private:
  SilentAudio audio_;
  std::unique_ptr<OffscreenFrame> frame_;  // made on the first screenshot
};

}  // namespace host
