// The reward dialog ("Pre/ts_layer_get"): the meat just gained after a plus sign, and a close
// button.
#pragma once

#include "shelter/ts_dialog.h"

class LayerTS_get : public TsDialog {
 public:
  // Shows "+ " and the amount (for 50: "+ 50").
  void initGet(int t_num);
};
