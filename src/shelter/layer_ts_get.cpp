/*
 * Formats the gained amount and hands it to the shared dialog.
 */
#include "shelter/layer_ts_get.h"

#include <string>

void LayerTS_get::initGet(int t_num) { showText("+ " + std::to_string(t_num)); }
