// An explosion on the battlefield: plays "efx_bmob" once and removes itself when the play
// completes. A damaging one strikes every enemy hit box that enters its area while it plays.
#pragma once
#include <string>

#include "host/anim/skeleton_player.h"
#include "host/component.h"
#include "host/component_ref.h"
#include "host/fields.h"
#include "host/scene_object.h"

class Bomb : public host::Component {
 public:
  // Kinds kept in bmob_type.
  static constexpr int kHarmless = 0;
  static constexpr int kDamaging = 1;

  host::Ref<host::SkeletonPlayer> sp_efx;
  int bmob_atk = 0;
  int bmob_type = 0;

  // Starts the explosion's one play; t_atk is the damage of each strike.
  void initEfx(int t_atk);
  // The skeleton's "complete": the explosion has played out.
  void EventHandler(const std::string& type, const std::string& name);
  // An area inside the blast when it appears counts as entering; each entry is one strike.
  void onAreaEnter(host::SceneObject& other) override;
  void describe(host::FieldVisitor& v) override;
};
