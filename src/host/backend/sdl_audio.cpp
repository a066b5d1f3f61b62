/*
 * Plays clips on SDL2_mixer channels and gives each play a handle holding its serial number and
 * channel. A play loads its clip through the chunk cache, takes a free channel and records the
 * handle as that channel's owner. Later calls act only when the owner still matches, so an old
 * handle has no effect on a newer sound.
 */
#include "host/backend/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <climits>
#include <iostream>

namespace host {

namespace {

// A handle packs the play's serial number and its channel: serial * 32 + channel.
constexpr int kChannelSlots = 32;
static_assert(MixerAudio::kChannels <= kChannelSlots, "channels must fit in a handle");
int channelOf(int handle) { return handle % kChannelSlots; }

}  // namespace

std::unique_ptr<MixerAudio> MixerAudio::open(ClipFile clip_file, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<MixerAudio>(new MixerAudio(std::move(clip_file)));
}

MixerAudio::~MixerAudio() {
  // Channels stop before their chunks go, and the chunks are freed while the mixer is still open.
  Mix_HaltChannel(-1);
  for (auto& [clip, c] : chunks_)
    if (c) Mix_FreeChunk(c);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* MixerAudio::chunk(const std::string& clip) {
  auto it = chunks_.find(clip);
  if (it != chunks_.end()) return it->second;
  std::string file = clip_file_(clip);
  Mix_Chunk* c = file.empty() ? nullptr : Mix_LoadWAV(file.c_str());
  if (!c)
    std::cerr << "nightwall: sound \"" << clip << "\" cannot be played"
              << (file.empty() ? std::string(" (no file)") : ": " + std::string(Mix_GetError())) << "\n";
  // A failure is stored as null too, so the message appears once and the file is not tried again.
  chunks_[clip] = c;
  return c;
}

int MixerAudio::play(const std::string&, const std::string& clip, bool loop, float volume) {
  Mix_Chunk* c = chunk(clip);
  if (!c) return -1;
  int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
  if (channel < 0 || channel >= kChannels) return -1;  // every channel is busy
  Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f));
  // Play 5 on channel 3 gets 5 * 32 + 3 = 163, and 163 % 32 gives the channel back.
  int handle = next_play_ * kChannelSlots + channel;
  // The serial restarts at 1 before the product could overflow; 0 is skipped because current()
  // rejects handles below 32.
  next_play_ = next_play_ >= INT_MAX / kChannelSlots - 1 ? 1 : next_play_ + 1;
  owner_[channel] = handle;
  return handle;
}

bool MixerAudio::current(int handle) const {
  // The lower bound comes first: it turns away -1, which would index before the array, and the 0
  // of a stopped channel.
  return handle >= kChannelSlots && owner_[channelOf(handle)] == handle;
}

void MixerAudio::stop(int handle) {
  if (!current(handle)) return;
  Mix_HaltChannel(channelOf(handle));
  owner_[channelOf(handle)] = 0;
}

void MixerAudio::pauseAll(bool paused) {
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

bool MixerAudio::playing(int handle) const {
  return current(handle) && Mix_Playing(channelOf(handle)) != 0;
}

}  // namespace host
