// The message dialog ("Pre/ts_layer", and "Pre/ts_layer2" for too little meat): one line of
// text, a close button and, on the meat notice, an offer of 50 meat for watching a video.
#pragma once
#include <string>

#include "shelter/ts_dialog.h"

class LayerTS : public TsDialog {
 public:
  // Shows the text as given.
  void initStr(const std::string& t_str);
  // Handler of the video offer: closes the dialog, then asks for the meat video.
  void btnVideo();
};
