// The two ad services as the game sees them. The primary one has interstitials and one shared
// rewarded video; the secondary one has a default video. Both are run by the ad network.
#pragma once
#include <memory>
#include <string>

#include "host/ads/ad_event.h"

namespace host {

class AdNetwork;

struct AdRequest {};  // a request with no options

// Events fire on the main thread at the start of a frame, never from inside these calls.
class Interstitial {
 public:
  explicit Interstitial(std::string unit_id);
  // May be destroyed at any time, also while loading or showing: it is never touched again.
  ~Interstitial();
  AdEvent onLoaded, onFailedToLoad, onClosed;
  // Asks for an ad; onLoaded or onFailedToLoad follows 1 s of real time later.
  void load(const AdRequest& request);
  bool isLoaded() const;
  // Shows the loaded ad full screen (it is loaded no more); onClosed follows when it is closed.
  // Does nothing when not loaded or while another ad is on screen.
  void show();
  const std::string& unitId() const { return unit_id_; }

  // Ad network side.
  bool loaded = false;
  bool loading = false;

 private:
  std::string unit_id_;
};

class RewardedVideo {
 public:
  // The one rewarded-video object of the process; it outlives every scene.
  static RewardedVideo& instance();
  AdEvent onLoaded, onFailedToLoad, onRewarded, onClosed;
  // Asks for a video; onLoaded or onFailedToLoad follows 1 s of real time later.
  void load(const AdRequest& request, const std::string& unit_id);
  bool isLoaded() const;
  // Shows the loaded video (it is loaded no more). Watched to its end it fires onRewarded,
  // then onClosed; closed early only onClosed. Does nothing when not loaded or another ad shows.
  void show();

  // Ad network side.
  bool loaded = false;
  bool loading = false;
  std::string unit_id;
};

namespace primary_ads {
// Starts the primary service for an application identifier.
void initialize(const std::string& app_id);
}  // namespace primary_ads

namespace secondary_ads {
// Starts the secondary service, which loads its default video by itself; later calls do nothing.
void initialize(const std::string& game_id);
bool isReady();  // the default video is ready
// Shows the default video if it is ready; it loads the next one after it closes.
void show();
}  // namespace secondary_ads

}  // namespace host
