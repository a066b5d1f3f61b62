/*
 * Fills the host's shared registries with what combat uses: template paths, component classes, and
 * Game methods as button handlers and operations. Each component or method is paired with a string
 * name, so renaming a C++ member leaves its registered name as it was. No combat logic runs here.
 */
#include "combat/bomb.h"
#include "combat/bullet.h"
#include "combat/efx.h"
#include "combat/role.h"
#include "combat/role_shoot_range.h"
#include "combat/skill_button_look.h"
#include "combat/sp_fly.h"
#include "combat/sp_layer.h"
#include "combat/sp_wall.h"
#include "combat/up_txt.h"
#include "combat/zha_dan.h"
#include "core/game.h"
#include "core/register_game.h"
#include "host/bindings.h"
#include "host/component_registry.h"
#include "host/content_check.h"

void registerCombat() {
  // What the code makes by path: shots, floating numbers, effects, mines, blasts, the aircraft.
  auto& needs = host::ContentNeeds::instance();
  // The count covers the shots made in game_shooting.cpp: addBullet uses "Pre/bullet0",
  // addBullet_ex "Pre/bullet1" and "Pre/bullet2".
  needs.templateFamily("Pre/bullet", 3);
  // These paths repeat literals used where the objects are created, such as "Pre/sp_zha" in
  // addZhaDan and "Pre/sp_fly" in btnSkill, so a path must change in both places.
  needs.templates({"Pre/up_txt", "Pre/up_txt_b", "Pre/up_txt_sk", "Pre/up_txt_burn", "Pre/up_txt_miss", "Pre/hit_efx",
                   "Pre/efx_dead", "Pre/sp_zha", "Pre/efx_bmob", "Pre/efx_bmob2", "Pre/sp_fly"});

  auto& components = host::ComponentRegistry::instance();
  components.add<Role>("Role", true);
  components.add<RoleShootRange>("RoleShootRange", true);
  components.add<Bullet>("Bullet", true);
  components.add<UpTxt>("UpTxt", true);
  components.add<Efx>("Efx", true);
  components.add<SpLayer>("SpLayer", true);
  components.add<SpWall>("SpWall", true);
  components.add<ZhaDan>("ZhaDan", true);
  components.add<Bomb>("Bomb", true);
  components.add<SpFly>("SpFly", true);
  components.add<SkillButtonLook>("SkillButtonLook", false);  // looks only, nothing to dump

  host::Handlers::instance().add<Game>("btnSkill", &Game::btnSkill);

  host::Handlers::instance().add<Game>("btnWeapon", &Game::btnWeapon);

  // btnSkill and btnWeapon are entered here as well as in Handlers, so a new signature or name
  // affects both entries.
  auto& ops = host::Operations::instance();
  ops.add<Game>("addBullet", &Game::addBullet);
  ops.add<Game>("addBullet_ex", &Game::addBullet_ex);
  ops.add<Game>("dealShootAnqi", &Game::dealShootAnqi);
  ops.add<Game>("addNum", &Game::addNum);
  ops.add<Game>("addZhaDan", &Game::addZhaDan);
  ops.add<Game>("addBmob_ex", &Game::addBmob_ex);
  ops.add<Game>("addBmob", &Game::addBmob);
  ops.add<Game>("btnSkill", &Game::btnSkill);
  ops.add<Game>("makeSkillEfx", &Game::makeSkillEfx);
  ops.add<Game>("dealSkill", &Game::dealSkill);
  ops.add<Game>("refrushWeapon", &Game::refrushWeapon);
  ops.add<Game>("btnWeapon", &Game::btnWeapon);
}
