// A sapper's land mine: waits on the battlefield with its light blinking until an enemy's
// hit box walks into it, then gives way to a damaging explosion of 500 at scale 0.7.
#pragma once
#include "host/anim/skeleton_player.h"
#include "host/component.h"
#include "host/component_ref.h"
#include "host/fields.h"
#include "host/scene_object.h"

class ZhaDan : public host::Component {
 public:
  host::Ref<host::SkeletonPlayer> sp_efx;
  int zhan_dan_index = 0;

  void onBegin() override;
  void onAreaEnter(host::SceneObject& other) override;
  void describe(host::FieldVisitor& v) override;

 private:
  float counter = 0;
};
