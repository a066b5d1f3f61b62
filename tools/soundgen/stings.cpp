#include "stings.h"

#include <cmath>

#include "instruments.h"
#include "render.h"

namespace soundgen {

namespace {

// A brass-like chord: a filter that opens as the note swells and closes as it dies.
void horn(Buffer& b, double t, const std::vector<int>& notes, double len, float amp) {
  sawChord(b, t, notes, len, amp, {1.003, 0.997, 0.8, 0.08, 0.3, 0.7, 0.45, 0.5}, [len](double s) {
    return 350 + 1500 * std::fmin(1.0, s / 0.5) * std::exp(-std::fmax(0.0, s - len) / 0.2);
  });
}

// Rubble: noise bursts falling lower and thinner, a wall coming down.
void crumble(Buffer& b, double t, double len, float amp, unsigned seed) {
  Noise n(seed), pick(seed + 1);
  Biquad lp = Biquad::lowpass(1800, 0.7);
  place(b, t, len, [&](double s) {
    lp.tune(300 + 1600 * std::exp(-s / (len * 0.4)), 0.7);
    float grain = std::fabs(pick.next()) > 0.985f ? 1.f : 0.25f;
    return amp * lp.run(n.next() * grain) * decay(s, len * 0.45);
  });
}

void finishOneShot(Buffer& b, double fade_out, float peak) {
  fadeEnds(b, 0.002, fade_out);
  removeDc(b);
  finish(b, peak);
}

}  // namespace

// Morning after a night held: a rising arpeggio of bells over a warm chord.
Buffer dayCall() {
  Buffer b = silence(2.2);
  const int rise[] = {69, 73, 76, 81};
  for (int i = 0; i < 4; ++i) bell(b, 0.11 * i, rise[i], 0.5f);
  pad(b, 0, {57, 64, 69, 73}, 0.5, 0.16f);
  finishOneShot(b, 0.5, 0.6f);
  return b;
}

// Dusk: a low horn in D minor over a drum hit, opening slowly and dying away.
Buffer nightHorn() {
  Buffer b = silence(2.4);
  kick(b, 0, 1.0f);
  subBass(b, 0, 38, 1.2, 0.5f);
  horn(b, 0.05, {38, 45, 50, 53}, 1.1, 0.22f);
  kick(b, 0.9, 0.6f);
  finishOneShot(b, 0.6, 0.8f);
  return b;
}

// One second of klaxon: two rising sweeps of a buzzing siren over a heavy hit.
Buffer bossAlarm() {
  const double len = 1.0;
  Buffer b = silence(len);
  Osc siren, body;
  Biquad tone = Biquad::lowpass(2600, 0.9);
  place(b, 0, len, [&](double t) {
    double phase = std::fmod(t, 0.5) / 0.5;
    double f = 440 + 380 * std::sin(kPi * phase);
    float buzz = tone.run(siren.square(f, 0.45) * 0.6f + siren.saw(f * 0.5) * 0.4f);
    float swell = float(0.55 + 0.45 * std::sin(kPi * phase));
    return buzz * swell * 0.5f + body.sine(55) * decay(t, 0.18) * 0.9f;
  });
  kick(b, 0, 1.0f);
  kick(b, 0.5, 0.7f);
  finishOneShot(b, 0.08, 0.85f);
  return b;
}

// The wall gives way: the barricade crumbles, a boom, and a falling minor chord.
Buffer defeat() {
  Buffer b = silence(2.8);
  crumble(b, 0, 1.4, 1.0f, 71);
  kick(b, 0.02, 1.0f);
  subBass(b, 0.02, 33, 0.9, 0.55f);
  horn(b, 0.25, {45, 48, 52}, 0.45, 0.18f);
  horn(b, 0.85, {43, 46, 50}, 0.45, 0.18f);
  horn(b, 1.45, {38, 41, 45}, 0.8, 0.2f);
  finishOneShot(b, 0.7, 0.85f);
  return b;
}

}  // namespace soundgen
