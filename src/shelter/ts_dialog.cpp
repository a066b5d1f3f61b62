/*
 * Writes the dialog's line of text and ends the dialog, resuming the game before the object is
 * destroyed.
 */
#include "shelter/ts_dialog.h"

#include "core/game.h"
#include "core/ui_parts.h"
#include "host/object_handle.h"
#include "host/scene_object.h"
#include "host/ui/widgets.h"

void TsDialog::btnTS_close() { close(); }

void TsDialog::showText(const std::string& text) { childLabel(host::ObjRef(&object()), "txt").setText(text); }

void TsDialog::close() {
  Game::share()->resumeGameUnlessDefeated();
  object().destroy();
}
