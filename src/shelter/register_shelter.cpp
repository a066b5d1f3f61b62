#include "core/game.h"
#include "core/register_game.h"
#include "host/bindings.h"

void registerShelter() {
  host::Handlers::instance().add<Game>("btnRoom", &Game::btnRoom);
  auto& ops = host::Operations::instance();
  ops.add<Game>("btnRoom", &Game::btnRoom);
  ops.add<Game>("openRoom", &Game::openRoom);
  ops.add<Game>("getTeam_value", &Game::getTeam_value);
}
