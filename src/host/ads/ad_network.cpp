// TEMPORARY placeholder until the ad network lands.
#include "host/ads/ad_network.h"

#include "host/ads/ad_services.h"

namespace host {
const char* AdNetwork::kindName(Kind k) {
  switch (k) {
    case Kind::Rewarded: return "rewarded";
    case Kind::Interstitial: return "interstitial";
    default: return "secondary";
  }
}
void AdNetwork::setFill(Kind k, bool f) { fill_[int(k)] = f; }
bool AdNetwork::fill(Kind k) const { return fill_[int(k)]; }
void AdNetwork::requestInterstitial(Interstitial*) {}
void AdNetwork::forgetInterstitial(Interstitial*) {}
void AdNetwork::requestRewarded() {}
void AdNetwork::requestSecondary() {}
void AdNetwork::showInterstitial(Interstitial*) {}
void AdNetwork::showRewarded() {}
void AdNetwork::showSecondary() {}
void AdNetwork::initPrimary(const std::string&) {}
void AdNetwork::initSecondary(const std::string&) {}
bool AdNetwork::interstitialLoaded() const { return false; }
bool AdNetwork::finish() { return false; }
bool AdNetwork::close() { return false; }
const char* AdNetwork::showingName() const { return nullptr; }
void AdNetwork::deliver(double) {}
void AdNetwork::reset() {}

Interstitial::Interstitial(std::string unit_id) : unit_id_(std::move(unit_id)) {}
Interstitial::~Interstitial() = default;
void Interstitial::load(const AdRequest&) {}
bool Interstitial::isLoaded() const { return loaded; }
void Interstitial::show() {}
RewardedVideo& RewardedVideo::instance() {
  static RewardedVideo v;
  return v;
}
void RewardedVideo::load(const AdRequest&, const std::string& u) { unit_id = u; }
bool RewardedVideo::isLoaded() const { return loaded; }
void RewardedVideo::show() {}
namespace primary_ads {
void initialize(const std::string&) {}
}
namespace secondary_ads {
void initialize(const std::string&) {}
bool isReady() { return false; }
void show() {}
}  // namespace secondary_ads
}  // namespace host
