/*
 * Builds three short interface sounds, each by mixing notes or filtered waveforms into a silent
 * buffer and passing it through one shared finishing step.
 */
#include "ui_sounds.h"

#include <cmath>

#include "instruments.h"
#include "render.h"

namespace soundgen {

namespace {
// Peak scaling comes last because the fades and the offset filter both change the levels.
void finishUi(Buffer& b, float peak) {
  fadeEnds(b, 0.001, 0.1);
  removeDc(b);
  finish(b, peak);
}
}  // namespace

Buffer messageNote() {
  Buffer b = silence(0.8);
  pluck(b, 0, 76, 0.6f);
  pluck(b, 0.09, 81, 0.6f);
  finishUi(b, 0.55f);
  return b;
}

Buffer rewardChime() {
  Buffer b = silence(1.1);
  bell(b, 0, 84, 0.5f);
  bell(b, 0.08, 88, 0.45f);
  bell(b, 0.16, 91, 0.5f);
  Noise n(83);
  Biquad air = Biquad::highpass(6000, 0.7);
  place(b, 0.16, 0.5, [&](double t) { return air.run(n.next()) * 0.12f * decay(t, 0.12); });
  finishUi(b, 0.5f);
  return b;
}

Buffer denyBuzz() {
  Buffer b = silence(0.34);
  // A fresh oscillator and filter make both buzzes start alike. The 0.1 s hold plus 0.03 s release
  // fills the 0.13 s slot.
  for (double start : {0.0, 0.17}) {
    Osc o;
    Biquad lp = Biquad::lowpass(900, 0.8);
    place(b, start, 0.13, [&](double t) { return lp.run(o.square(150, 0.5)) * adsr(t, 0.005, 0.03, 0.7, 0.03, 0.1); });
  }
  finishUi(b, 0.35f);
  return b;
}

}  // namespace soundgen
