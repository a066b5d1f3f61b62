/*
 * Enters the shelter's content, components and methods into the host's shared registries under
 * string names. The content needs list what the tasks and dialogs load, the components cover what
 * the templates carry, and the handlers and operations make the controller's methods reachable by
 * name.
 */
#include "core/game.h"
#include "core/register_game.h"
#include "host/bindings.h"
#include "host/component_registry.h"
#include "host/content_check.h"
#include "shelter/layer_ts.h"
#include "shelter/layer_ts_get.h"
#include "shelter/ts_dialog.h"
#include "shelter/ui_doing.h"

void registerShelter() {
  // The dialogs and the task overlay, with the pictures the tasks and the search show.
  auto& needs = host::ContentNeeds::instance();
  needs.templates({"Pre/ts_layer", "Pre/ts_layer2", "Pre/ts_layer_get", "Pre/ui_doing"});
  // makeDoing appends search_team_index to this name, one portrait for each of the five member
  // types.
  needs.spriteFamily("game/img_head", 5);
  needs.sprites({"game/img_ing_xiu", "game/img_ing_sao", "game/img_ing_search"});

  auto& components = host::ComponentRegistry::instance();
  components.add<UI_Doing>("UI_Doing", true);
  components.add<LayerTS>("LayerTS", true);
  components.add<LayerTS_get>("LayerTS_get", true);

  auto& handlers = host::Handlers::instance();
  // Buttons in the scene and template JSON name their handler by this string, so both must change
  // together.
  handlers.add<Game>("btnRoom", &Game::btnRoom);
  handlers.add<Game>("btnRoom_other", &Game::btnRoom_other);
  handlers.add<Game>("btnUI", &Game::btnUI);
  handlers.add<Game>("btnTeam_press", &Game::btnTeam_press);
  // Both dialog kinds close through their shared base; the video offer is the message's own.
  handlers.add<TsDialog>("btnTS_close", &TsDialog::btnTS_close);
  handlers.add<LayerTS>("btnVideo", &LayerTS::btnVideo);

  // Operations also take methods that return a value, such as getTeam_value.
  auto& ops = host::Operations::instance();
  ops.add<Game>("openRoom", &Game::openRoom);
  ops.add<Game>("btnRoom", &Game::btnRoom);
  ops.add<Game>("btnRoom_other", &Game::btnRoom_other);
  ops.add<Game>("addDoingLayer", &Game::addDoingLayer);
  ops.add<Game>("makeDoing", &Game::makeDoing);
  ops.add<Game>("getTeam_value", &Game::getTeam_value);
  ops.add<Game>("dealTeam_info", &Game::dealTeam_info);
  ops.add<Game>("btnUI", &Game::btnUI);
  ops.add<Game>("btnTeam_press", &Game::btnTeam_press);
}
