// The two ad services as the game sees them. The primary one has interstitials and one shared
// rewarded video; the secondary one has a default video. Both are run by the ad network.
#pragma once
#include <memory>
#include <string>

#include "host/ads/ad_event.h"

namespace host {

class AdNetwork;

struct AdRequest {};  // a request with no options

class Interstitial {
 public:
  explicit Interstitial(std::string unit_id);
  ~Interstitial();
  AdEvent onLoaded, onFailedToLoad, onClosed;
  void load(const AdRequest& request);
  bool isLoaded() const;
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
  void load(const AdRequest& request, const std::string& unit_id);
  bool isLoaded() const;
  void show();

  bool loaded = false;
  bool loading = false;
  std::string unit_id;
};

namespace primary_ads {
void initialize(const std::string& app_id);
}

namespace secondary_ads {
void initialize(const std::string& game_id);
bool isReady();  // the default video is ready
void show();
}  // namespace secondary_ads

}  // namespace host
