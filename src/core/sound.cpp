/*
 * Checks the static sound switch at each call, so it decides only whether a sound starts.
 */
#include "core/sound.h"

#include "core/main_controller.h"

void playSound(host::Ref<host::AudioSource>& source) {
  if (Main::is_sound == 1) source->play();
}
