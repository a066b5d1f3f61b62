// The simulated ad network behind both services: a load completes 1 s of real time after its
// request, filled or empty as set; events are queued and delivered at the start of a frame.
#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace host {

class Interstitial;
class AdEvent;

class AdNetwork {
 public:
  enum class Kind { Rewarded, Interstitial, Secondary };
  static const char* kindName(Kind k);  // "rewarded", "interstitial", "secondary"
  static constexpr double kLoadSeconds = 1.0;

  AdNetwork() = default;
  ~AdNetwork();  // the shared rewarded video forgets the loads this network will never finish
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  // Whether loads of that kind succeed. Read when a load completes, so a change also decides
  // the loads already under way.
  void setFill(Kind k, bool fill);
  bool fill(Kind k) const;

  // Service side (called by Interstitial, RewardedVideo and the secondary service).
  // A load completes kLoadSeconds after the request; a second request while one is pending
  // for the same ad is ignored.
  void requestInterstitial(Interstitial* ad);
  // The object is gone: its pending load and queued events are dropped, and it is never touched.
  void forgetInterstitial(Interstitial* ad);
  void requestRewarded();
  void requestSecondary();
  // Shows a loaded ad full screen; ignored when the ad is not loaded or another ad is on screen.
  void showInterstitial(Interstitial* ad);
  void showRewarded();
  void showSecondary();
  bool secondaryReady() const { return secondary_ready_; }
  void initPrimary(const std::string& app_id);
  // Starts the secondary service's own load; later calls do nothing. While empty, it tries
  // again every kLoadSeconds; after each show it loads its next ad.
  void initSecondary(const std::string& game_id);

  // Player side: the ad on screen plays to its end (a rewarded video pays, then closes),
  // or is closed early (no reward). Both return false when no ad is on screen. The ad leaves
  // the screen at once; its events wait for the next deliver().
  bool finish();
  bool close();
  // Told of every ad that leaves the screen through finish() (true) or close() (false).
  void setEndObserver(std::function<void(bool watched_to_end)> observer) { end_observer_ = std::move(observer); }
  bool showing() const { return showing_ != None; }
  const char* showingName() const;  // nullptr, "rewarded", "interstitial" or "secondary"
  int shown(Kind k) const { return shown_[static_cast<int>(k)]; }
  double showStartedAt() const { return show_started_; }  // real seconds
  // Whether the interstitial requested last is loaded (false once it is gone).
  bool interstitialLoaded() const;
  bool rewardedLoaded() const;

  // Host: at the start of each frame (real seconds since start), completes due loads and
  // delivers every queued event, in order, on the calling (main) thread.
  void deliver(double real_now);
  // Host: the real time that requests made between frames count from.
  void setNow(double real_now) { now_ = real_now; }
  // Back to the starting state: everything filled, nothing loaded, pending or shown.
  void reset();

 private:
  static constexpr int None = -1;
  enum class Signal { Loaded, FailedToLoad, Rewarded, Closed };
  struct PendingLoad {
    Kind kind;
    Interstitial* ad;  // for interstitials
    double due;
  };
  struct QueuedEvent {
    Kind kind;
    Interstitial* ad;  // for interstitials
    Signal signal;
  };

  bool pending(Kind k, const Interstitial* ad) const;
  void request(Kind k, Interstitial* ad);
  void completeDueLoads();
  void complete(const PendingLoad& load);
  void queue(Kind k, Interstitial* ad, Signal s);
  void fire(const QueuedEvent& e);
  bool beginShow(Kind k);
  bool endShow(bool watched_to_end);

  std::vector<PendingLoad> loads_;
  std::deque<QueuedEvent> events_;
  bool fill_[3] = {true, true, true};
  int shown_[3] = {0, 0, 0};
  int showing_ = None;
  Interstitial* showing_interstitial_ = nullptr;
  Interstitial* latest_interstitial_ = nullptr;
  bool secondary_ready_ = false;
  bool secondary_started_ = false;
  double now_ = 0;
  double show_started_ = 0;
  std::function<void(bool)> end_observer_;
};

}  // namespace host
