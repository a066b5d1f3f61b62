/*
 * Passes the game's ad calls on to the engine's ad network. The network writes the loaded and
 * loading flags on these objects, so isLoaded() merely reads a flag.
 */
#include "host/ads/ad_services.h"

#include <utility>

#include "host/ads/ad_network.h"
#include "host/engine.h"

namespace host {

namespace {
AdNetwork& network() { return engine().ads(); }
}  // namespace

Interstitial::Interstitial(std::string unit_id) : unit_id_(std::move(unit_id)) {}

Interstitial::~Interstitial() {
  // The game drops its interstitial at every new request, also while it loads or shows.
  if (Engine* e = Engine::current()) e->ads().forgetInterstitial(this);
}

void Interstitial::load(const AdRequest&) { network().requestInterstitial(this); }
bool Interstitial::isLoaded() const { return loaded; }
void Interstitial::show() { network().showInterstitial(this); }

RewardedVideo& RewardedVideo::instance() {
  static RewardedVideo video;
  return video;
}

void RewardedVideo::load(const AdRequest&, const std::string& unit) {
  // The unit is only recorded: the request carries no unit, and it adds nothing while another
  // rewarded load is pending.
  unit_id = unit;
  network().requestRewarded();
}

bool RewardedVideo::isLoaded() const { return loaded; }
void RewardedVideo::show() { network().showRewarded(); }

namespace primary_ads {
void initialize(const std::string& app_id) { network().initPrimary(app_id); }
}  // namespace primary_ads

namespace secondary_ads {
void initialize(const std::string& game_id) { network().initSecondary(game_id); }
bool isReady() { return network().secondaryReady(); }
void show() { network().showSecondary(); }
}  // namespace secondary_ads

}  // namespace host
