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
constexpr float kCloseTouchHalf = 44.0f;  // a finger-sized square around the button

const Color kCover{12, 14, 22, 248};
const Color kFrame{32, 38, 56, 255};
const Color kTitle{170, 182, 210, 255};
const Color kCountdown{255, 255, 255, 255};
const Color kHint{120, 130, 156, 255};
const Color kBarBack{48, 54, 74, 255};
const Color kBarFill{255, 196, 64, 255};
const Color kCloseBack{70, 76, 98, 255};
const Color kCloseCross{235, 238, 245, 255};

double elapsed(Engine& engine) {
  return std::max(0.0, engine.clock().realSinceStart() - engine.ads().showStartedAt());
}

}  // namespace

double adSecondsLeft(Engine& engine) {
  if (!engine.ads().showing()) return 0;
  return std::max(0.0, kAdPlaySeconds - elapsed(engine));
}

void finishAdWhenPlayed(Engine& engine) {
  if (engine.ads().showing() && elapsed(engine) >= kAdPlaySeconds) engine.ads().finish();
}

bool adCloseButtonContains(float x, float y) {
  return std::fabs(x - kCloseX) <= kCloseTouchHalf && std::fabs(y - kCloseY) <= kCloseTouchHalf;
}

void drawAdOverlay(Renderer& renderer, Engine& engine) {
  const float cx = kLogicalWidth / 2.0f, cy = kLogicalHeight / 2.0f;
  renderer.fillRoundedRect(cx, cy, kLogicalWidth, kLogicalHeight, 0, 0, kCover);
  renderer.fillRoundedRect(cx, cy - 10, 760, 380, 28, 0, kFrame);

  const char* kind = engine.ads().showingName();
  TextStyle title;
  title.pixel_size = 34;
  title.color = kTitle;
  renderer.drawText(kind ? kind : "", cx, cy - 130, title, kTitle.a);

  int seconds = static_cast<int>(std::ceil(adSecondsLeft(engine)));
  TextStyle big;
  big.pixel_size = 96;
  big.color = kCountdown;
  renderer.drawText("廣告 " + std::to_string(seconds), cx, cy - 20, big, kCountdown.a);

  TextStyle hint;
  hint.pixel_size = 26;
  hint.color = kHint;
  renderer.drawText("ad · " + std::to_string(seconds) + " s", cx, cy + 78, hint, kHint.a);

  // Progress across the bottom of the frame.
  const float bar_w = 600, bar_h = 14, bar_y = cy + 130;
  float done = static_cast<float>(std::clamp(1.0 - adSecondsLeft(engine) / kAdPlaySeconds, 0.0, 1.0));
  renderer.fillRoundedRect(cx, bar_y, bar_w, bar_h, bar_h / 2, 0, kBarBack);
  if (done > 0) {
    float w = std::max(bar_h, bar_w * done);
    renderer.fillRoundedRect(cx - bar_w / 2 + w / 2, bar_y, w, bar_h, bar_h / 2, 0, kBarFill);
  }

  // The close button: a disc with a cross.
  renderer.fillCircle(kCloseX, kCloseY, kCloseRadius, kCloseBack);
  for (float turn : {45.0f, -45.0f})
    renderer.fillRoundedRect(kCloseX, kCloseY, 34, 6, 3, turn, kCloseCross);
}

}  // namespace host
