/*
 * Simulates loading and showing ads on a clock supplied by the host. Requests wait in loads_ until
 * due; complete() then sets the loaded flags, which live on the ad objects, and queues events for
 * deliver() to fire. The secondary kind has no events, only a ready flag. All kinds share the
 * single showing_ slot, so one ad at most is on screen, and endShow() frees it.
 */
#include "host/ads/ad_network.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

#include "host/ads/ad_event.h"
#include "host/ads/ad_services.h"

namespace host {

namespace {
// Frame times are sums of 1/60 s; a load due at exactly 1 s must not slip a frame.
constexpr double kTimeSlack = 1e-9;
const char* const kNoFill = "no fill";
}  // namespace

const char* AdNetwork::kindName(Kind k) {
  switch (k) {
    case Kind::Rewarded: return "rewarded";
    case Kind::Interstitial: return "interstitial";
    case Kind::Secondary: return "secondary";
  }
  // Reached only if k holds a value outside the enum.
  return "secondary";
}

AdNetwork::~AdNetwork() {
  RewardedVideo& video = RewardedVideo::instance();
  video.loaded = false;
  video.loading = false;
}

void AdNetwork::setFill(Kind k, bool f) { fill_[static_cast<int>(k)] = f; }
bool AdNetwork::fill(Kind k) const { return fill_[static_cast<int>(k)]; }

void AdNetwork::initPrimary(const std::string&) {
  // The simulated network serves every application identifier.
}

void AdNetwork::initSecondary(const std::string&) {
  if (secondary_started_) return;
  secondary_started_ = true;
  requestSecondary();
}

// The ad pointer is part of the match, so different interstitials can load side by side, while the
// other kinds pass null and share one entry per kind.
bool AdNetwork::pending(Kind k, const Interstitial* ad) const {
  return std::any_of(loads_.begin(), loads_.end(), [&](const PendingLoad& l) { return l.kind == k && l.ad == ad; });
}

void AdNetwork::request(Kind k, Interstitial* ad) {
  if (pending(k, ad)) return;
  // Counts from now_, the time last given by deliver() or setNow(): a request at 5.0 s is due at
  // 6.0 s.
  loads_.push_back({k, ad, now_ + kLoadSeconds});
}

void AdNetwork::requestInterstitial(Interstitial* ad) {
  latest_interstitial_ = ad;
  ad->loading = true;
  request(Kind::Interstitial, ad);
}

void AdNetwork::requestRewarded() {
  RewardedVideo::instance().loading = true;
  request(Kind::Rewarded, nullptr);
}

void AdNetwork::requestSecondary() { request(Kind::Secondary, nullptr); }

void AdNetwork::forgetInterstitial(Interstitial* ad) {
  // Both queues hold raw pointers, so each entry for this ad must go; otherwise complete() or
  // fire() would reach a destroyed object.
  loads_.erase(std::remove_if(loads_.begin(), loads_.end(), [&](const PendingLoad& l) { return l.ad == ad; }),
               loads_.end());
  events_.erase(std::remove_if(events_.begin(), events_.end(), [&](const QueuedEvent& e) { return e.ad == ad; }),
                events_.end());
  // An interstitial on screen stays there until it is closed; there is just nobody to tell.
  if (showing_interstitial_ == ad) showing_interstitial_ = nullptr;
  if (latest_interstitial_ == ad) latest_interstitial_ = nullptr;
}

bool AdNetwork::beginShow(Kind k) {
  if (showing()) return false;
  showing_ = static_cast<int>(k);
  ++shown_[showing_];
  show_started_ = now_;
  return true;
}

void AdNetwork::showInterstitial(Interstitial* ad) {
  // The loaded test must come first, because beginShow() claims the screen and counts the show. If
  // it refuses, the ad keeps its loaded flag and can be shown later.
  if (!ad->loaded || !beginShow(Kind::Interstitial)) return;
  ad->loaded = false;
  showing_interstitial_ = ad;
}

void AdNetwork::showRewarded() {
  RewardedVideo& video = RewardedVideo::instance();
  if (!video.loaded || !beginShow(Kind::Rewarded)) return;
  video.loaded = false;
}

void AdNetwork::showSecondary() {
  if (!secondary_ready_ || !beginShow(Kind::Secondary)) return;
  secondary_ready_ = false;
}

bool AdNetwork::finish() { return endShow(true); }
bool AdNetwork::close() { return endShow(false); }

bool AdNetwork::endShow(bool watched_to_end) {
  if (!showing()) return false;
  Kind k = static_cast<Kind>(showing_);
  // Cleared before the observer is called, so showing() is already false inside it.
  showing_ = None;
  switch (k) {
    case Kind::Rewarded:
      // The reward always comes before the close: the game decides the reward at close.
      if (watched_to_end) queue(Kind::Rewarded, nullptr, Signal::Rewarded);
      queue(Kind::Rewarded, nullptr, Signal::Closed);
      break;
    case Kind::Interstitial:
      // Null means the ad was destroyed while on screen: no event is queued, but the show still
      // ends and the observer is still told.
      if (showing_interstitial_) queue(Kind::Interstitial, showing_interstitial_, Signal::Closed);
      showing_interstitial_ = nullptr;
      break;
    case Kind::Secondary: requestSecondary(); break;
  }
  if (end_observer_) end_observer_(watched_to_end);
  return true;
}

const char* AdNetwork::showingName() const { return showing() ? kindName(static_cast<Kind>(showing_)) : nullptr; }

bool AdNetwork::interstitialLoaded() const { return latest_interstitial_ && latest_interstitial_->loaded; }
bool AdNetwork::rewardedLoaded() const { return RewardedVideo::instance().loaded; }

void AdNetwork::queue(Kind k, Interstitial* ad, Signal s) { events_.push_back({k, ad, s}); }

void AdNetwork::complete(const PendingLoad& load) {
  bool filled = fill(load.kind);
  switch (load.kind) {
    case Kind::Interstitial:
      load.ad->loading = false;
      // An ad that is already loaded stays loaded when a repeated request comes back empty, and it
      // then reports Loaded, not a failure.
      load.ad->loaded = load.ad->loaded || filled;
      queue(load.kind, load.ad, load.ad->loaded ? Signal::Loaded : Signal::FailedToLoad);
      break;
    case Kind::Rewarded: {
      RewardedVideo& video = RewardedVideo::instance();
      video.loading = false;
      video.loaded = video.loaded || filled;
      queue(load.kind, nullptr, video.loaded ? Signal::Loaded : Signal::FailedToLoad);
      break;
    }
    // Nothing is queued for this kind; its state is read through secondaryReady().
    case Kind::Secondary:
      // The secondary service keeps itself stocked: an empty answer is asked again later.
      if (filled)
        secondary_ready_ = true;
      else
        loads_.push_back({Kind::Secondary, nullptr, now_ + kLoadSeconds});
      break;
  }
}

void AdNetwork::completeDueLoads() {
  std::vector<PendingLoad> due;
  // Moves the loads that must wait to the front and leaves the due ones at the tail, both in
  // request order. With now_ at 2.0, due times 1.9, 2.0, 2.5 become 2.5 followed by 1.9, 2.0.
  auto still_waiting = std::stable_partition(loads_.begin(), loads_.end(),
                                             [&](const PendingLoad& l) { return l.due > now_ + kTimeSlack; });
  due.assign(still_waiting, loads_.end());
  // Due loads leave the list before any is completed, because complete() may append a new
  // secondary load to this same vector.
  loads_.erase(still_waiting, loads_.end());
  for (const PendingLoad& load : due) complete(load);
}

void AdNetwork::fire(const QueuedEvent& e) {
  AdEventArgs args;
  if (e.signal == Signal::FailedToLoad) args.message = kNoFill;
  if (e.kind == Kind::Interstitial) {
    Interstitial* ad = e.ad;
    // Interstitials never get the Rewarded signal, so the last branch can only mean Closed.
    AdEvent& event = e.signal == Signal::Loaded ? ad->onLoaded : e.signal == Signal::FailedToLoad ? ad->onFailedToLoad
                                                                                                  : ad->onClosed;
    event.fire(ad, args);  // a handler may destroy the ad: it is not touched afterwards
    return;
  }
  RewardedVideo& video = RewardedVideo::instance();
  AdEvent* event = nullptr;
  // The cases cover every Signal, so event is set before it is used below.
  switch (e.signal) {
    case Signal::Loaded: event = &video.onLoaded; break;
    case Signal::FailedToLoad: event = &video.onFailedToLoad; break;
    case Signal::Rewarded: event = &video.onRewarded; break;
    case Signal::Closed: event = &video.onClosed; break;
  }
  event->fire(&video, args);
}

void AdNetwork::deliver(double real_now) {
  now_ = real_now;
  // Runs after now_ is updated and before the handlers, so a load requested by a handler counts
  // from this frame's time and completes in a later deliver().
  completeDueLoads();
  while (!events_.empty()) {
    // Copied and removed before firing, because a handler may destroy an ad, which erases entries
    // from events_, or may queue new events, which this loop then delivers too.
    QueuedEvent e = events_.front();
    events_.pop_front();
    fire(e);
  }
}

void AdNetwork::reset() {
  // The flags sit on the ads themselves, so they are cleared before the pointers to them are
  // dropped below.
  for (Interstitial* ad : {latest_interstitial_, showing_interstitial_})
    if (ad) ad->loaded = ad->loading = false;
  RewardedVideo& video = RewardedVideo::instance();
  video.loaded = video.loading = false;
  loads_.clear();
  events_.clear();
  std::fill(std::begin(fill_), std::end(fill_), true);
  std::fill(std::begin(shown_), std::end(shown_), 0);
  showing_ = None;
  showing_interstitial_ = latest_interstitial_ = nullptr;
  secondary_ready_ = secondary_started_ = false;
  show_started_ = 0;
}

}  // namespace host
