// The simulated ad on screen: a full-screen cover with the ad's kind, a countdown ("廣告" and
// the seconds left) and a close button at the top right. The ad plays for five real seconds.
#pragma once

namespace host {

class Engine;
class Renderer;

// How long a simulated ad plays, in real seconds.
constexpr double kAdPlaySeconds = 5.0;

// Real seconds until the ad on screen has played to its end (0 when none shows).
double adSecondsLeft(Engine& engine);
// Ends the ad on screen once it has played its full length (a rewarded video pays).
// Call once per frame from the windowed game; scripts end ads themselves.
void finishAdWhenPlayed(Engine& engine);
// Whether a logical screen point is on the cover's close button.
bool adCloseButtonContains(float x, float y);
// Draws the cover over the whole logical screen; call only while an ad shows.
void drawAdOverlay(Renderer& renderer, Engine& engine);

}  // namespace host
