// A floating text over a hit: rises 0.3 units in its first 0.1 s, then stands, and vanishes
// 0.3 s after it appeared (game time). A critical number also pops from small to large.
#pragma once
#include <string>

#include "host/component.h"
#include "host/component_ref.h"
#include "host/fields.h"
#include "host/object_handle.h"
#include "host/ui/widgets.h"

class UpTxt : public host::Component {
 public:
  host::Ref<host::Text3D> txt;

  // Shows "-" and the value; is_zhong_ji gives the critical pop-up look.
  void initText(int value, bool is_zhong_ji);
  // Shows a word ("秒杀", "枪没子弹").
  void initTextEx(const std::string& value);
  // Removes the text at once.
  void act_over();
  void describe(host::FieldVisitor& v) override;

 private:
  void riseAndVanish();

  bool is_baoji = false;
};
