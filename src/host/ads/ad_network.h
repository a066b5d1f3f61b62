// The simulated ad network behind both services: a load completes 1 s of real time after its
// request, filled or empty as set; events are queued and delivered at the start of a frame.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace host {

class Interstitial;

class AdNetwork {
 public:
  enum class Kind { Rewarded, Interstitial, Secondary };
  static const char* kindName(Kind k);  // "rewarded", "interstitial", "secondary"

  void setFill(Kind k, bool fill);
  bool fill(Kind k) const;

  // Service side (called by Interstitial, RewardedVideo and the secondary service).
  void requestInterstitial(Interstitial* ad);
  void forgetInterstitial(Interstitial* ad);  // the object is gone: drop its pending events
  void requestRewarded();
  void requestSecondary();
  void showInterstitial(Interstitial* ad);
  void showRewarded();
  void showSecondary();
  bool secondaryReady() const { return secondary_ready_; }
  // Whether the interstitial requested last is loaded (the scenario dump shows it).
  bool interstitialLoaded() const;
  void initPrimary(const std::string& app_id);
  void initSecondary(const std::string& game_id);

  // Player side: the ad on screen plays to its end (a rewarded video pays, then closes),
  // or is closed early. Both return false when no ad is on screen.
  bool finish();
  bool close();
  bool showing() const { return showing_ != None; }
  const char* showingName() const;  // nullptr, "rewarded", "interstitial" or "secondary"
  int shown(Kind k) const { return shown_[static_cast<int>(k)]; }
  double showStartedAt() const { return show_started_; }

  // Host: at the start of each frame, completes due loads and delivers queued events.
  void deliver(double real_now);
  void setNow(double real_now) { now_ = real_now; }
  void reset();

 private:
  static constexpr int None = -1;
  struct PendingLoad {
    Kind kind;
    Interstitial* ad;
    double due;
  };
  std::vector<PendingLoad> loads_;
  std::deque<std::function<void()>> events_;
  bool fill_[3] = {true, true, true};
  int shown_[3] = {0, 0, 0};
  int showing_ = None;
  Interstitial* showing_interstitial_ = nullptr;
  bool secondary_ready_ = false;
  bool secondary_started_ = false;
  double now_ = 0;
  double show_started_ = 0;
};

}  // namespace host
