/*
 * Fills the component registry with the host's own types under the names that content files use,
 * and binds two button handler names to the methods that answer them. The strings must match the
 * content exactly.
 */
#include <memory>

#include "host/anim/skeleton_player.h"
#include "host/audio/audio_source.h"
#include "host/bindings.h"
#include "host/component_registry.h"
#include "host/input/joystick.h"
#include "host/physics/area.h"
#include "host/physics/collider.h"
#include "host/physics/rigid_body.h"
#include "host/ui/press_counter.h"
#include "host/ui/quit_confirm.h"
#include "host/ui/sprite_captions.h"
#include "host/ui/widgets.h"

namespace host {

void registerHostComponents(ComponentRegistry& r) {
  r.add<RigidBody>("RigidBody", false);
  r.add<Area>("Area", false);
  r.add<Collider>("Collider", false);
  r.add<SkeletonPlayer>("SkeletonPlayer", false);
  r.add<Label>("Label", false);
  r.add<Text3D>("Text3D", false);
  r.add<Image>("Image", false);
  r.add<SpriteRenderer>("SpriteRenderer", false);
  r.add<Button>("Button", false);
  r.add<Panel>("Panel", false);
  r.add<AudioSource>("AudioSource", false);
  r.add<Joystick>("Joystick", false);
  r.add<SpriteCaptions>("SpriteCaptions", false);
  r.add<QuitConfirm>("QuitConfirm", false);
  r.add<PressCounter>("PressCounter", false);
  // Handlers are registered along with the types that answer them; the start-up content check
  // throws for a button whose handler name is not known.
  Handlers::instance().add<QuitConfirm>("btnQuit", &QuitConfirm::btnQuit);
  Handlers::instance().add<PressCounter>("btnTestbed", &PressCounter::btnTestbed);
}

}  // namespace host
