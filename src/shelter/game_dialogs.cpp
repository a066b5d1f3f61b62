// The controller's message and reward dialogs: each is created at the origin of the layer it
// is given and closes itself. Creating one never touches game time.
#include <string>

#include "core/game.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/services.h"
#include "shelter/layer_ts.h"
#include "shelter/layer_ts_get.h"

namespace {

template <class Dialog>
Dialog& openDialog(const host::ObjRef& to_layer, const char* template_path) {
  return host::instantiateUnder(*to_layer, template_path, {0, 0, 0})->require<Dialog>();
}

}  // namespace

void Game::makeTS(const host::ObjRef& to_layer, const std::string& t_str) {
  openDialog<LayerTS>(to_layer, "Pre/ts_layer").initStr(t_str);
}

void Game::makeTS_no_rou(const host::ObjRef& to_layer) {
  openDialog<LayerTS>(to_layer, "Pre/ts_layer2").initStr("數量不夠");
}

void Game::makeTS_get(const host::ObjRef& to_layer, int t_num) {
  openDialog<LayerTS_get>(to_layer, "Pre/ts_layer_get").initGet(t_num);
}
