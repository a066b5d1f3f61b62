/*
 * Runs the sound switch and the closing of the settings dialog, keeping Main::is_sound, its stored
 * copy and the button face in step. The dialog does not pause the game itself: Game::btnMain does
 * so on opening it, and closing restores game time.
 */
#include "core/layer_set.h"

#include <memory>

#include "core/day_state.h"
#include "core/game.h"
#include "core/main_controller.h"
#include "core/sound.h"
#include "core/ui_parts.h"
#include "host/audio/audio_source.h"
#include "host/base/time.h"
#include "host/component_ref.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/services.h"
#include "host/store/key_value_store.h"
#include "host/ui/widgets.h"

void LayerSet::onBegin() { dealSet(); }

void LayerSet::dealSet() {
  host::Image& face = childImage(host::ObjRef(&object()), "btn_press");
  if (Main::is_sound == 0) face.setSprite("btn_off");
  if (Main::is_sound == 1) face.setSprite("btn_on");
}

void LayerSet::btnPress(int index) {
  // Dereferenced only when sound is toggled, so that needs a controller while closing does not.
  Game* game = Game::share();
  if (index == 1) {
    if (Main::is_sound != 0) {
      Main::is_sound = 0;
      host::store().set("is_sound", 0);
      game->as_fight->stop();
      game->as_room->stop();
    } else {
      Main::is_sound = 1;
      host::store().set("is_sound", 1);
      // By day the battle music plays, in every other phase the shelter music.
      playSound(game->day_state_index == day_state::kDay ? game->as_fight : game->as_room);
    }
    dealSet();
  }
  if (index == 0) {
    host::clock().setTimeScale(1);
    object().destroy();
  }
}
