#include "combat/bomb.h"

#include "combat/strike.h"

void Bomb::describe(host::FieldVisitor& v) {
  v.binding("sp_efx", sp_efx);
  v.field("bmob_atk", bmob_atk);
  v.field("bmob_type", bmob_type);
}

void Bomb::initEfx(int t_atk) {
  bmob_atk = t_atk;
  sp_efx->play("efx_bmob", 1);
  sp_efx->addCompleteListener(this, [this](const std::string& type, const std::string& name) {
    EventHandler(type, name);
  });
}

void Bomb::EventHandler(const std::string& /*type*/, const std::string& /*name*/) { object().destroy(); }

// A thrown-weapon hit: plain damage, pushed away from the gunner, not from the blast.
void Bomb::onAreaEnter(host::SceneObject& other) {
  if (bmob_type != kDamaging || other.tag() != "enemy_hit_range") return;
  strikeEnemyBehind(other, bmob_atk, true);
}
