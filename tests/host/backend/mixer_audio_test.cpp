// The SDL_mixer audio device: clips, loops, pausing and channels that never stop a later sound.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <memory>
#include <vector>

#include "host/backend/sdl_audio.h"

using host::MixerAudio;

namespace {

// Writes a short 16-bit mono WAV tone.
void writeTone(const std::string& file, float seconds) {
  const int rate = 22050;
  std::vector<int16_t> samples(static_cast<size_t>(rate * seconds));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 25) % 2 ? 6000 : -6000;
  auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
  std::ofstream out(file, std::ios::binary);
  uint32_t data = static_cast<uint32_t>(samples.size() * 2);
  out.write("RIFF", 4);
  u32(out, 36 + data);
  out.write("WAVEfmt ", 8);
  u32(out, 16);
  u16(out, 1);  // PCM
  u16(out, 1);  // mono
  u32(out, rate);
  u32(out, rate * 2);
  u16(out, 2);
  u16(out, 16);
  out.write("data", 4);
  u32(out, data);
  out.write(reinterpret_cast<const char*>(samples.data()), data);
}

class MixerAudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);  // never a real sound card in tests
    // One file per process: the tests run side by side and must not rewrite each other's tone.
    tone_ = ::testing::TempDir() + "render_tone_" + std::to_string(::getpid()) + ".wav";
    writeTone(tone_, 0.3f);
    std::string error;
    audio_ = MixerAudio::open([this](const std::string& clip) { return clip == "sounds/tone" ? tone_ : ""; }, error);
    ASSERT_TRUE(audio_) << error;
  }
  void TearDown() override {
    audio_.reset();
    std::remove(tone_.c_str());
  }
  std::string tone_;
  std::unique_ptr<MixerAudio> audio_;
};

}  // namespace

TEST_F(MixerAudioTest, ClipWithoutFilePlaysNothing) {
  EXPECT_EQ(audio_->play("as_fight", "sounds/missing", true, 1), -1);
  EXPECT_FALSE(audio_->playing(-1));
  audio_->stop(-1);  // harmless
}

TEST_F(MixerAudioTest, LoopPlaysUntilStopped) {
  int h = audio_->play("as_bgm", "sounds/tone", true, 0.5f);
  ASSERT_GE(h, 0);
  EXPECT_TRUE(audio_->playing(h));
  audio_->stop(h);
  EXPECT_FALSE(audio_->playing(h));
}

TEST_F(MixerAudioTest, OldHandleNeverTouchesALaterSoundOnItsChannel) {
  int first = audio_->play("as_a", "sounds/tone", true, 1);
  audio_->stop(first);
  int second = audio_->play("as_b", "sounds/tone", true, 1);
  ASSERT_GE(second, 0);
  EXPECT_NE(first, second);
  EXPECT_FALSE(audio_->playing(first));
  audio_->stop(first);
  EXPECT_TRUE(audio_->playing(second));
}

TEST_F(MixerAudioTest, BusyChannelsRefuseThenFree) {
  std::vector<int> handles;
  for (int i = 0; i < MixerAudio::kChannels; ++i) {
    handles.push_back(audio_->play("as", "sounds/tone", true, 1));
    ASSERT_GE(handles.back(), 0) << i;
  }
  EXPECT_EQ(audio_->play("as", "sounds/tone", true, 1), -1);
  audio_->stop(handles[3]);
  int again = audio_->play("as", "sounds/tone", true, 1);
  EXPECT_GE(again, 0);
  for (size_t i = 0; i < handles.size(); ++i) {
    if (i == 3) continue;
    EXPECT_TRUE(audio_->playing(handles[i])) << i;
  }
}

TEST_F(MixerAudioTest, PauseHoldsSoundsWithoutEndingThem) {
  int music = audio_->play("as_bgm", "sounds/tone", true, 1);
  int effect = audio_->play("as_hit", "sounds/tone", true, 1);
  // SDL_mixer marks a pause with the SDL tick count, so a pause in SDL's very first
  // millisecond reads as none; a game never pauses that early.
  SDL_Delay(3);
  audio_->pauseAll(true);
  EXPECT_EQ(Mix_Paused(-1), 2);
  EXPECT_TRUE(audio_->playing(music)) << "a held sound has not ended";
  audio_->pauseAll(false);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_TRUE(audio_->playing(effect));
}
