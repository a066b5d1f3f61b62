#include "core/banner_sting.h"
#include "core/button_click.h"
#include "core/entrance.h"
#include "core/game.h"
#include "core/layer_set.h"
#include "core/pulse.h"
#include "core/live_game.h"
#include "core/main_controller.h"
#include "core/register_game.h"
#include "host/bindings.h"
#include "host/component_registry.h"
#include "host/content_check.h"

void registerCore() {
  // What the code shows by path: the settings dialog, the sound switch's faces, the shelter
  // and the battlefield by day and night, the two tutorial pictures.
  auto& needs = host::ContentNeeds::instance();
  needs.templates({"Pre/set_layer"});
  needs.sprites({"btn_on", "btn_off", "game/sp_room0", "game/sp_room1", "game/battle_bg0", "game/battle_bg1",
                 "game/img_teach0", "game/img_teach1"});

  auto& components = host::ComponentRegistry::instance();
  components.add<Game>("Game", true);
  components.add<Main>("Main", true);
  components.add<LayerSet>("LayerSet", true);
  // How the interface looks and sounds; they hold no game state, so the dump leaves them out.
  components.add<Entrance>("Entrance", false);
  components.add<Pulse>("Pulse", false);
  components.add<BannerSting>("BannerSting", false);
  components.add<ButtonClick>("ButtonClick", false);

  auto& handlers = host::Handlers::instance();
  handlers.add<Game>("btnMain", &Game::btnMain);
  handlers.add<Game>("btnRelive_video", &Game::btnRelive_video);
  handlers.add<Game>("btnEndMain", &Game::btnEndMain);
  handlers.add<Game>("btnTalkClose", &Game::btnTalkClose);
  handlers.add<Game>("btnTeach_close", &Game::btnTeach_close);
  handlers.add<Main>("btnStart", &Main::btnStart);
  handlers.add<LayerSet>("btnPress", &LayerSet::btnPress);
  // Every press answers with a click, also where the game's rules make it do nothing.
  handlers.setPressListener(&ButtonClick::playInScene);

  auto& ops = host::Operations::instance();
  ops.add<Game>("initRole", &Game::initRole);
  ops.add<Game>("dealDay", &Game::dealDay);
  ops.add<Game>("dealTalk", &Game::dealTalk);
  ops.add<Game>("btnTalkClose", &Game::btnTalkClose);
  ops.add<Game>("btnTeach_close", &Game::btnTeach_close);
  ops.add<Game>("dealBossWarn", &Game::dealBossWarn);
  ops.add<Game>("addBaseHp", &Game::addBaseHp);
  ops.add<Game>("addRou", &Game::addRou);
  ops.add<Game>("refrushBaseHp", &Game::refrushBaseHp);
  ops.add<Game>("refrushEnemyNum", &Game::refrushEnemyNum);
  ops.add<Game>("refrushRouNum", &Game::refrushRouNum);
  ops.add<Game>("dealLose", &Game::dealLose);
  ops.add<Game>("btnRelive_video", &Game::btnRelive_video);
  ops.add<Game>("gameRelive", &Game::gameRelive);
  ops.add<Game>("btnEndMain", &Game::btnEndMain);
  ops.add<Game>("btnMain", &Game::btnMain);
  ops.add<Main>("btnStart", &Main::btnStart);

  auto& dumps = host::RecordDumps::instance();
  // The class-wide fields always exist; the per-object ones only while a battle scene runs,
  // since Game::share() still points at the last controller after its scene is gone.
  dumps.game = [](host::FieldVisitor& v) {
    Game::describeClassWide(v);
    if (Game* game = liveGame()) game->describeObject(v);
  };
  dumps.main = [](host::FieldVisitor& v) {
    v.field("is_sound", Main::is_sound);
    v.field("chaping_num", Main::chaping_num);
  };
}
