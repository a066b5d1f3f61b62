// Every music loop and sound effect starts through here, so the settings dialog's sound
// switch silences the whole game: nothing starts unless Main::is_sound is exactly 1.
#pragma once
#include "host/audio/audio_source.h"
#include "host/component_ref.h"

// Plays the source from its start when sound is on; does nothing otherwise.
void playSound(host::Ref<host::AudioSource>& source);
