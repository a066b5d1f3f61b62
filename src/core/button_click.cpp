/*
 * Finds the scene's ButtonClick and plays the AudioSource on the same object; if either is absent,
 * the press is silent.
 */
#include "core/button_click.h"

#include "core/sound.h"
#include "host/audio/audio_source.h"
#include "host/bindings.h"
#include "host/component_ref.h"
#include "host/object_handle.h"
#include "host/scene_object.h"

void ButtonClick::playInScene() {
  ButtonClick* click = host::findInScene<ButtonClick>();
  if (!click) return;
  host::Ref<host::AudioSource> source(host::ObjRef(&click->object()));
  if (source) playSound(source);
}
