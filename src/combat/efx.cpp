#include "combat/efx.h"

#include <vector>

#include "host/scene_object.h"

void Efx::describe(host::FieldVisitor& v) {
  v.binding("sp_efx", sp_efx);
  v.field("efx_index", efx_index);
}

void Efx::onCreate() { efx_index = 0; }

void Efx::initEfx(const std::string& t_str, int index) {
  efx_index = index;
  sp_efx->play(t_str, 1);
  sp_efx->addCompleteListener(this, [this](const std::string& type, const std::string& name) {
    EventHandler(type, name);
  });
}

void Efx::EventHandler(const std::string& /*type*/, const std::string& name) {
  // Effects of other names keep their last pose until their parent goes.
  if (name == "hit_efx" || name == "efx_dead" || name == "bzh") object().destroy();
}
