// The simulated ad services as the game meets them: loads answer 1 s after the request, the
// events arrive at the start of a frame in the order a real ad SDK gives them, and objects the
// game has dropped are never touched.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>

#include "host/ads/ad_services.h"
#include "host/engine.h"

namespace {

using Kind = host::AdNetwork::Kind;

// Writes down every event of the ads it listens to, as "name.event" (plus ":message").
struct EventLog {
  std::vector<std::string> lines;

  void listen(host::AdEvent& event, const std::string& name) {
    event.attach(this, [this, name](const void*, const host::AdEventArgs& args) {
      lines.push_back(args.message.empty() ? name : name + ":" + args.message);
    });
  }
  void listen(host::Interstitial& ad) {
    listen(ad.onLoaded, "interstitial.loaded");
    listen(ad.onFailedToLoad, "interstitial.failed");
    listen(ad.onClosed, "interstitial.closed");
  }
  void listenRewarded() {
    host::RewardedVideo& v = host::RewardedVideo::instance();
    listen(v.onLoaded, "rewarded.loaded");
    listen(v.onFailedToLoad, "rewarded.failed");
    listen(v.onRewarded, "rewarded.rewarded");
    listen(v.onClosed, "rewarded.closed");
  }
  std::vector<std::string> take() {
    std::vector<std::string> out;
    out.swap(lines);
    return out;
  }
  void stopListeningToRewarded() {
    host::RewardedVideo& v = host::RewardedVideo::instance();
    for (host::AdEvent* e : {&v.onLoaded, &v.onFailedToLoad, &v.onRewarded, &v.onClosed}) e->detach(this);
  }
  // Only the shared rewarded video outlives a test; interstitials die with their handlers.
  ~EventLog() { stopListeningToRewarded(); }
};

using Strings = std::vector<std::string>;

class AdNetworkTest : public ::testing::Test {
 protected:
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.runFrame(1.0 / 60);
  }
  host::AdNetwork& ads() { return engine.ads(); }
  host::RewardedVideo& video() { return host::RewardedVideo::instance(); }
  void loadRewarded() {
    video().load(host::AdRequest{}, "video-unit");
    frames(60);
    ASSERT_TRUE(video().isLoaded());
  }

  host::Engine engine{host::Engine::Options{}};
  EventLog log;
};

TEST_F(AdNetworkTest, LoadsAnswerOneSecondAfterTheRequest) {
  struct Case {
    Kind kind;
    bool fill;
    const char* event;
  };
  const Case cases[] = {
      {Kind::Interstitial, true, "interstitial.loaded"},
      {Kind::Interstitial, false, "interstitial.failed:no fill"},
      {Kind::Rewarded, true, "rewarded.loaded"},
      {Kind::Rewarded, false, "rewarded.failed:no fill"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.event);
    ads().reset();
    ads().setFill(c.kind, c.fill);
    frames(7);  // the request comes mid-run, between frames
    host::Interstitial interstitial("inser-unit");
    log.listen(interstitial);
    log.listenRewarded();
    if (c.kind == Kind::Interstitial)
      interstitial.load(host::AdRequest{});
    else
      video().load(host::AdRequest{}, "video-unit");
    auto loaded = [&] { return c.kind == Kind::Interstitial ? interstitial.isLoaded() : video().isLoaded(); };
    auto dumped = [&] { return c.kind == Kind::Interstitial ? ads().interstitialLoaded() : ads().rewardedLoaded(); };

    frames(59);
    EXPECT_TRUE(log.take().empty());
    EXPECT_FALSE(loaded());
    frames(1);
    EXPECT_EQ(log.take(), Strings{c.event});
    EXPECT_EQ(loaded(), c.fill);
    EXPECT_EQ(dumped(), c.fill);
    frames(120);
    EXPECT_TRUE(log.take().empty());
  }
}

TEST_F(AdNetworkTest, RepeatedRequestsDoNotDoubleUp) {
  log.listenRewarded();
  video().load(host::AdRequest{}, "video-unit");
  frames(30);
  video().load(host::AdRequest{}, "video-unit");  // still pending: ignored
  frames(30);
  EXPECT_EQ(log.take(), Strings{"rewarded.loaded"});
  frames(60);
  EXPECT_TRUE(log.take().empty());

  // Asking again for a video already loaded keeps it, and says so again 1 s later,
  // whatever the network would answer now.
  ads().setFill(Kind::Rewarded, false);
  video().load(host::AdRequest{}, "video-unit");
  frames(59);
  EXPECT_TRUE(log.take().empty());
  EXPECT_TRUE(video().isLoaded());
  frames(1);
  EXPECT_EQ(log.take(), Strings{"rewarded.loaded"});
  EXPECT_TRUE(video().isLoaded());
}

TEST_F(AdNetworkTest, RewardedVideoPaysOnlyWhenWatchedToTheEnd) {
  struct Case {
    bool watched;
    Strings events;
  };
  const Case cases[] = {
      {true, {"rewarded.rewarded", "rewarded.closed"}},
      {false, {"rewarded.closed"}},
  };
  log.listenRewarded();
  int shows = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.watched ? "watched" : "closed early");
    loadRewarded();
    log.take();
    video().show();
    ++shows;
    EXPECT_STREQ(ads().showingName(), "rewarded");
    EXPECT_EQ(ads().shown(Kind::Rewarded), shows);
    EXPECT_FALSE(video().isLoaded());
    EXPECT_FALSE(ads().rewardedLoaded());

    EXPECT_TRUE(c.watched ? ads().finish() : ads().close());
    EXPECT_EQ(ads().showingName(), nullptr);
    EXPECT_FALSE(ads().finish());
    EXPECT_FALSE(ads().close());
    EXPECT_TRUE(log.take().empty());  // nothing until the next frame starts
    frames(1);
    EXPECT_EQ(log.take(), c.events);
    frames(120);
    EXPECT_TRUE(log.take().empty());
  }
  EXPECT_EQ(ads().shown(Kind::Interstitial), 0);
  EXPECT_EQ(ads().shown(Kind::Secondary), 0);
}

// What the game does: on close it drops its interstitial, from inside that ad's own closed
// handler, and asks for a new one.
TEST_F(AdNetworkTest, InterstitialReplacedFromItsOwnClosedHandler) {
  std::unique_ptr<host::Interstitial> current;
  int closes = 0;
  std::function<void()> request = [&] {
    current = std::make_unique<host::Interstitial>("inser-unit");
    current->onClosed.attach(this, [&](const void*, const host::AdEventArgs&) {
      ++closes;
      request();
    });
    current->load(host::AdRequest{});
  };
  request();
  frames(60);
  ASSERT_TRUE(ads().interstitialLoaded());
  host::Interstitial* first = current.get();
  first->show();
  EXPECT_STREQ(ads().showingName(), "interstitial");
  EXPECT_EQ(ads().shown(Kind::Interstitial), 1);
  EXPECT_FALSE(ads().interstitialLoaded());
  EXPECT_TRUE(ads().finish());
  EXPECT_EQ(closes, 0);
  frames(1);
  EXPECT_EQ(closes, 1);
  EXPECT_NE(current.get(), nullptr);
  // The new one was asked for during that frame: it answers 1 s after it.
  frames(59);
  EXPECT_FALSE(ads().interstitialLoaded());
  frames(1);
  EXPECT_TRUE(ads().interstitialLoaded());
  EXPECT_TRUE(current->isLoaded());
  current->show();
  EXPECT_TRUE(ads().close());
  frames(1);
  EXPECT_EQ(closes, 2);
}

// The network keeps no hold on an interstitial once it is destroyed: whatever was pending
// for it is dropped. The memory it lived in is filled with a pattern that must survive.
TEST_F(AdNetworkTest, DestroyedInterstitialIsNeverTouched) {
  enum class Moment { Loading, Showing, ClosedEventQueued, LoadedEventDue };
  for (Moment moment : {Moment::Loading, Moment::Showing, Moment::ClosedEventQueued, Moment::LoadedEventDue}) {
    SCOPED_TRACE(static_cast<int>(moment));
    ads().reset();
    alignas(host::Interstitial) unsigned char memory[sizeof(host::Interstitial)];
    auto* ad = new (memory) host::Interstitial("inser-unit");
    ad->load(host::AdRequest{});
    if (moment != Moment::Loading) frames(60);
    if (moment == Moment::Showing || moment == Moment::ClosedEventQueued) ad->show();
    if (moment == Moment::ClosedEventQueued) ads().finish();
    if (moment == Moment::LoadedEventDue) {
      ad->load(host::AdRequest{});  // reload: the loaded event falls due in 1 s
      frames(30);
    }
    ad->~Interstitial();
    std::memset(memory, 0xAB, sizeof memory);

    EXPECT_FALSE(ads().interstitialLoaded());
    if (moment == Moment::Showing) {
      EXPECT_STREQ(ads().showingName(), "interstitial");
      EXPECT_TRUE(ads().finish());
    }
    frames(90);
    EXPECT_EQ(ads().showingName(), nullptr);
    for (unsigned char byte : memory) ASSERT_EQ(byte, 0xAB);
  }
}

TEST_F(AdNetworkTest, OnlyALoadedAdShowsAndOneAtATime) {
  host::Interstitial interstitial("inser-unit");
  interstitial.show();
  video().show();
  host::secondary_ads::show();
  EXPECT_EQ(ads().showingName(), nullptr);

  interstitial.load(host::AdRequest{});
  loadRewarded();
  ASSERT_TRUE(interstitial.isLoaded());
  video().show();
  interstitial.show();  // a video is on screen: ignored
  EXPECT_STREQ(ads().showingName(), "rewarded");
  EXPECT_TRUE(interstitial.isLoaded());
  EXPECT_EQ(ads().shown(Kind::Interstitial), 0);
  ads().finish();
  interstitial.show();
  EXPECT_STREQ(ads().showingName(), "interstitial");
  EXPECT_EQ(ads().shown(Kind::Rewarded), 1);
  EXPECT_EQ(ads().shown(Kind::Interstitial), 1);
}

// A game object that let go of the shared video (on leaving its scene) hears nothing more,
// even of events already queued; the others still do.
TEST_F(AdNetworkTest, DetachedOwnerGetsNothing) {
  loadRewarded();
  EventLog leaving;
  leaving.listenRewarded();
  log.listenRewarded();
  video().show();
  ads().finish();
  leaving.stopListeningToRewarded();
  frames(1);
  EXPECT_TRUE(leaving.take().empty());
  EXPECT_EQ(log.take(), (Strings{"rewarded.rewarded", "rewarded.closed"}));
}

TEST_F(AdNetworkTest, SecondaryServiceLoadsByItselfAndAfterEachShow) {
  EXPECT_FALSE(host::secondary_ads::isReady());
  host::secondary_ads::initialize("game-id");
  frames(59);
  EXPECT_FALSE(host::secondary_ads::isReady());
  frames(1);
  EXPECT_TRUE(host::secondary_ads::isReady());

  host::secondary_ads::show();
  EXPECT_STREQ(ads().showingName(), "secondary");
  EXPECT_EQ(ads().shown(Kind::Secondary), 1);
  EXPECT_FALSE(host::secondary_ads::isReady());
  frames(120);
  EXPECT_FALSE(host::secondary_ads::isReady());  // still on screen
  EXPECT_TRUE(ads().finish());
  EXPECT_EQ(ads().showingName(), nullptr);
  frames(59);
  EXPECT_FALSE(host::secondary_ads::isReady());
  frames(1);
  EXPECT_TRUE(host::secondary_ads::isReady());
}

TEST_F(AdNetworkTest, EmptySecondaryServiceBecomesReadyOnceFilled) {
  ads().setFill(Kind::Secondary, false);
  host::secondary_ads::initialize("game-id");
  frames(180);
  EXPECT_FALSE(host::secondary_ads::isReady());
  host::secondary_ads::show();
  EXPECT_EQ(ads().showingName(), nullptr);
  ads().setFill(Kind::Secondary, true);
  frames(60);
  EXPECT_TRUE(host::secondary_ads::isReady());
  host::secondary_ads::initialize("game-id");  // a later battle scene starts it again: no effect
  host::secondary_ads::show();
  ads().close();
  frames(60);
  EXPECT_TRUE(host::secondary_ads::isReady());
}

}  // namespace
