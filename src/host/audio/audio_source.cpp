/*
 * Plays one clip at a time through the engine's audio device, keeping its handle in channel, where
 * -1 means there is nothing to stop.
 */
#include "host/audio/audio_source.h"

#include "host/engine.h"
#include "host/scene_object.h"
#include "host/templates.h"

namespace host {

template class Ref<AudioSource>;

void AudioSource::play() {
  Engine& e = engine();
  // Without this stop the old handle would be overwritten and its sound could no longer be stopped
  // from here.
  if (channel >= 0) e.audio().stop(channel);
  e.noteSoundStarted(object().name());
  channel = e.audio().play(object().name(), clip, loop, volume);
}

void AudioSource::stop() {
  if (channel < 0) return;
  engine().audio().stop(channel);
  channel = -1;
}

bool AudioSource::isPlaying() const { return channel >= 0 && engine().audio().playing(channel); }

// Without a current engine there is no device to reach, so the stop is skipped.
void AudioSource::onDestroyed() {
  // A scene change stops its music; effects may ring out.
  if (loop && Engine::current()) stop();
}

void AudioSource::describe(FieldVisitor& v) {
  v.field("clip", clip);
  v.field("loop", loop);
  v.field("volume", volume);
}

std::string AudioSource::missingResource() const {
  if (!clip.empty() && !assetFileExists(clip + ".wav")) return "sound \"" + clip + "\"";
  return {};
}

}  // namespace host
