/*
 * Draws the simulated ad and decides what a press or Escape does to it. The remaining time is
 * worked out on each call from the engine's clock and the ad's start, with nothing stored here, so
 * the countdown, the corner control and the press handling follow the same figure. An ad ends
 * through one of two calls on engine.ads(): finish(), which pays for a rewarded video, or close(),
 * which does not. The press and Escape handlers check for themselves that an ad is showing;
 * drawAdOverlay leaves that to its caller.
 */
#include "host/backend/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "host/ads/ad_network.h"
#include "host/backend/renderer.h"
#include "host/backend/screen_mapping.h"
#include "host/backend/text_cache.h"
#include "host/base/time.h"
#include "host/engine.h"
#include "host/ui/color.h"

namespace host {

namespace {

constexpr float kCloseX = kLogicalWidth - 64.0f;
constexpr float kCloseY = 64.0f;
constexpr float kCloseRadius = 30.0f;
constexpr float kCloseTouchHalf = 44.0f;  // a finger-sized square around the control
constexpr float kSkipWidth = 128.0f, kSkipHeight = 52.0f;

const Color kCover{12, 14, 22, 248};
const Color kFrame{32, 38, 56, 255};
const Color kTitle{170, 182, 210, 255};
const Color kCountdown{255, 255, 255, 255};
const Color kHint{120, 130, 156, 255};
const Color kBarBack{48, 54, 74, 255};
const Color kBarFill{255, 196, 64, 255};
const Color kCloseBack{70, 76, 98, 255};
const Color kCloseCross{235, 238, 245, 255};
const Color kSkipBack{40, 44, 60, 255};
const Color kSkipText{150, 158, 180, 255};
const Color kWaitRing{90, 98, 124, 255};

bool showing(Engine& engine, AdNetwork::Kind kind) {
  const char* name = engine.ads().showingName();
  return name && std::string(name) == AdNetwork::kindName(kind);
}

bool showingRewarded(Engine& engine) { return showing(engine, AdNetwork::Kind::Rewarded); }

double elapsed(Engine& engine) {
  // Held at 0, so a start time ahead of the clock cannot stretch the countdown past its full
  // length.
  return std::max(0.0, engine.clock().realSinceStart() - engine.ads().showStartedAt());
}

double countdownLength(Engine& engine) { return showingRewarded(engine) ? kAdPlaySeconds : kAdCloseDelaySeconds; }

// The square reaches 44 either way from the centre, so a press just outside the drawn disc of
// radius 30 still counts.
bool onCloseControl(float x, float y) {
  return std::fabs(x - kCloseX) <= kCloseTouchHalf && std::fabs(y - kCloseY) <= kCloseTouchHalf;
}

TextStyle style(int pixel_size, Color color) {
  TextStyle s;
  s.pixel_size = pixel_size;
  s.color = color;
  return s;
}

void drawText(Renderer& renderer, const std::string& text, float x, float y, int pixel_size, Color color) {
  renderer.drawText(text, x, y, style(pixel_size, color), color.a);
}

void drawCross(Renderer& renderer, float x, float y, float length, Color color) {
  // The corner radius, length / 11, is half the thickness, length / 5.5, which makes the ends of
  // both bars round.
  for (float turn : {45.0f, -45.0f}) renderer.fillRoundedRect(x, y, length, length / 5.5f, length / 11, turn, color);
}

// What the player reads: the ad's kind, the big line and the hint under it.
struct Captions {
  const char* title;
  std::string big;
  std::string hint;
};

Captions captionsFor(Engine& engine, int seconds_left) {
  const std::string seconds = std::to_string(seconds_left);
  if (showingRewarded(engine)) {
    if (seconds_left > 0) return {"獎勵視頻", "廣告 " + seconds, "看完即可獲得獎勵，中途跳過沒有獎勵"};
    return {"獎勵視頻", "播放完畢", "獎勵已獲得，點擊右上角關閉"};
  }
  const char* title = showing(engine, AdNetwork::Kind::Interstitial) ? "插頁廣告" : "推廣視頻";
  if (seconds_left > 0) return {title, "廣告 " + seconds, seconds + " 秒後可以關閉"};
  return {title, "廣告", "點擊右上角關閉"};
}

// The top right corner: the close disc once the ad can be closed; before that a rewarded
// video offers a skip, other ads a ring with the seconds left.
void drawCorner(Renderer& renderer, Engine& engine, int seconds_left) {
  if (seconds_left <= 0) {
    renderer.fillCircle(kCloseX, kCloseY, kCloseRadius, kCloseBack);
    drawCross(renderer, kCloseX, kCloseY, 34, kCloseCross);
    return;
  }
  if (showingRewarded(engine)) {
    renderer.fillRoundedRect(kCloseX - 20, kCloseY, kSkipWidth, kSkipHeight, kSkipHeight / 2, 0, kSkipBack);
    drawText(renderer, "跳過", kCloseX - 36, kCloseY, 24, kSkipText);
    drawCross(renderer, kCloseX + 14, kCloseY, 18, kSkipText);
    return;
  }
  renderer.fillCircle(kCloseX, kCloseY, kCloseRadius, kWaitRing);
  // A smaller disc in the cover's colour leaves a ring 4 wide.
  renderer.fillCircle(kCloseX, kCloseY, kCloseRadius - 4, kCover);
  drawText(renderer, std::to_string(seconds_left), kCloseX, kCloseY, 26, kSkipText);
}

}  // namespace

double adSecondsLeft(Engine& engine) {
  if (!engine.ads().showing()) return 0;
  // Two seconds into an ad this gives 3 for a rewarded video and 1 for the others.
  return std::max(0.0, countdownLength(engine) - elapsed(engine));
}

void pressAdOverlay(Engine& engine, float x, float y) {
  if (!engine.ads().showing() || !onCloseControl(x, y)) return;
  const bool played = adSecondsLeft(engine) <= 0;
  // Only a rewarded video can be left early by this control: two seconds in it closes unpaid,
  // while for another ad the press does nothing yet.
  if (showingRewarded(engine) && !played) {
    engine.ads().close();  // skipped: no reward
    return;
  }
  if (played) engine.ads().finish();
}

void escapeAdOverlay(Engine& engine) {
  if (!engine.ads().showing()) return;
  // Other ads go to close() whatever time is left: Escape does not wait as the close control does.
  if (showingRewarded(engine) && adSecondsLeft(engine) <= 0) {
    engine.ads().finish();
    return;
  }
  engine.ads().close();
}

void drawAdOverlay(Renderer& renderer, Engine& engine) {
  const float cx = kLogicalWidth / 2.0f, cy = kLogicalHeight / 2.0f;
  renderer.fillRoundedRect(cx, cy, kLogicalWidth, kLogicalHeight, 0, 0, kCover);
  renderer.fillRoundedRect(cx, cy - 10, 760, 380, 28, 0, kFrame);

  // Rounded up, so 0.2 seconds left still reads 1 and the figure reaches 0 only when the time is
  // up; captions and close disc then change together with what a press does.
  const int seconds_left = static_cast<int>(std::ceil(adSecondsLeft(engine)));
  const Captions captions = captionsFor(engine, seconds_left);
  drawText(renderer, captions.title, cx, cy - 130, 34, kTitle);
  drawText(renderer, captions.big, cx, cy - 20, 96, kCountdown);
  drawText(renderer, captions.hint, cx, cy + 78, 26, kHint);

  // Progress across the bottom of the frame.
  const float bar_w = 600, bar_h = 14, bar_y = cy + 130;
  // The share of the countdown gone by: 1.25 seconds into a 5 second video leaves 3.75, so done is
  // 0.25 and the bar 150 of 600 wide.
  float done = static_cast<float>(std::clamp(1.0 - adSecondsLeft(engine) / countdownLength(engine), 0.0, 1.0));
  renderer.fillRoundedRect(cx, bar_y, bar_w, bar_h, bar_h / 2, 0, kBarBack);
  if (done > 0) {
    // At least as wide as it is high, so the rounded ends fit from the start.
    float w = std::max(bar_h, bar_w * done);
    // Rectangles are placed by their centre, so half the width is added to the track's left edge
    // and the bar grows rightwards.
    renderer.fillRoundedRect(cx - bar_w / 2 + w / 2, bar_y, w, bar_h, bar_h / 2, 0, kBarFill);
  }

  drawCorner(renderer, engine, seconds_left);
}

}  // namespace host
