// The simulated ad on screen: a full-screen cover with the ad's kind, a countdown and a close
// control at the top right. A rewarded video plays five real seconds: skipped before that it
// pays nothing, after it the close button collects the reward. Other ads can be closed after
// a short wait. Nothing closes by itself: the player (or a script's `ad`) ends every ad.
#pragma once

namespace host {

class Engine;
class Renderer;

// How long a simulated rewarded video plays, in real seconds.
constexpr double kAdPlaySeconds = 5.0;
// How long an interstitial or the secondary service's ad shows before it can be closed.
constexpr double kAdCloseDelaySeconds = 3.0;

// Real seconds until the ad on screen has played (a rewarded video) or can be closed (other
// ads); 0 when it has, or when no ad shows.
double adSecondsLeft(Engine& engine);
// A press at a logical screen point while an ad shows. On the close control it ends the ad:
// a rewarded video played to its end pays and closes, one skipped early only closes; another
// ad closes once its wait is over. Presses anywhere else do nothing.
void pressAdOverlay(Engine& engine, float x, float y);
// Escape while an ad shows: a rewarded video played to its end pays and closes, as its close
// button would; any other ad, or a video not yet played, closes at once without a reward.
void escapeAdOverlay(Engine& engine);
// Draws the cover over the whole logical screen; call only while an ad shows.
void drawAdOverlay(Renderer& renderer, Engine& engine);

}  // namespace host
