// A one-shot effect (hit spark, death burst): plays the animation named like the effect once
// and, for the effects that end themselves, removes itself when the play completes.
#pragma once
#include <string>

#include "host/anim/skeleton_player.h"
#include "host/component.h"
#include "host/component_ref.h"
#include "host/fields.h"
#include "host/object_handle.h"

class Efx : public host::Component {
 public:
  host::Ref<host::SkeletonPlayer> sp_efx;
  int efx_index = 0;

  void onCreate() override;
  void initEfx(const std::string& t_str, int index);
  void EventHandler(const std::string& type, const std::string& name);
  void describe(host::FieldVisitor& v) override;
};
