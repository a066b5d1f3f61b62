/*
 * Builds each game sound from nothing in its own short buffer. Every function layers oscillators
 * and filtered noise under separate decays inside one lambda that place calls sample by sample,
 * then fades the ends, removes the constant offset and finishes the level, in that order.
 * Oscillators and filters remember their state, so a layer is run on every sample even where its
 * envelope is silent.
 */
#include "sfx.h"

#include <cmath>

#include "render.h"

namespace soundgen {

Buffer gunshot() {
  Buffer b = silence(0.34);
  Noise n(11);
  Biquad crack = Biquad::bandpass(1700, 0.6), boom = Biquad::lowpass(650, 0.7);
  Osc thump;
  place(b, 0, 0.34, [&](double t) {
    // Drawn once per sample and shared, so click, crack and tail come from the same burst.
    float noise = n.next();
    float click = t < 0.002 ? noise : 0.f;
    float body = crack.run(noise) * 2.2f * decay(t, 0.03);
    // A sweep from 205 Hz down towards 55 gives the punch under the noise.
    float low = thump.sine(55 + 150 * std::exp(-t / 0.025)) * decay(t, 0.06);
    float tail = boom.run(noise) * 0.5f * decay(t, 0.1);
    return click * 0.8f + body + low * 0.9f + tail;
  });
  fadeEnds(b, 0.0005, 0.05);
  removeDc(b);
  finish(b, 0.92f);
  return b;
}

Buffer enemyDeath() {
  Buffer b = silence(0.6);
  Noise n(23);
  Osc growl, wobble;
  Biquad tone = Biquad::lowpass(900, 2.0), splat = Biquad::bandpass(700, 1.2);
  place(b, 0, 0.6, [&](double t) {
    double f = 70 + 120 * std::exp(-t / 0.18);
    // A 24 Hz wobble of 8 percent either way roughens the voice into a growl.
    double vib = 1 + 0.08 * wobble.sine(24);
    tone.tune(300 + 1200 * std::exp(-t / 0.15), 2.0);
    float voice = tone.run(growl.saw(f * vib)) * adsr(t, 0.01, 0.12, 0.55, 0.3, 0.22);
    float wet = splat.run(n.next()) * 2.5f * decay(t, 0.05);
    return voice * 0.9f + wet;
  });
  fadeEnds(b, 0.001, 0.08);
  removeDc(b);
  finish(b, 0.85f);
  return b;
}

Buffer explosion() {
  Buffer b = silence(1.7);
  Noise n(37), sparks(41);
  Osc sub;
  Biquad rumble = Biquad::lowpass(2500, 0.8), crackle = Biquad::highpass(2200, 0.7);
  place(b, 0, 1.7, [&](double t) {
    float noise = n.next();
    float crack = noise * decay(t, 0.015);
    float boom = sub.sine(28 + 70 * std::exp(-t / 0.12)) * decay(t, 0.4);
    rumble.tune(180 + 2500 * std::exp(-t / 0.15), 0.8);
    float roar = rumble.run(noise) * 1.4f * decay(t, 0.45);
    // A first draw above 0.996 in size lets a spark through, and a second draw sets its strength;
    // most samples give 0, so the pops are sparse.
    float pop = std::fabs(sparks.next()) > 0.996f ? sparks.next() * 3.f : 0.f;
    // Sparks are held back for 0.05 s so the blast comes first; the zero factor also discards the
    // decay taken at a negative time.
    float crk = crackle.run(pop) * decay(t - 0.05, 0.35) * (t > 0.05 ? 1.f : 0.f);
    return crack * 0.9f + boom * 1.1f + roar + crk * 0.5f;
  });
  fadeEnds(b, 0.0005, 0.3);
  removeDc(b);
  finish(b, 0.95f);
  return b;
}

// A fast low pass: the aircraft screams in from the right, is overhead a fifth of a second
// after the button (when it crosses the middle of the screen) and drones away lower.
Buffer flyBy() {
  const double len = 1.8, pass = 0.22;
  Buffer b = silence(len);
  Noise n(53);
  Osc engine, harmonic, prop;
  Biquad tone = Biquad::lowpass(800, 1.0), wind = Biquad::bandpass(900, 0.8);
  place(b, 0, len, [&](double t) {
    // Distance from the overhead moment, scaled to rush in and leave slowly: `near` is 1 at 0.22 s
    // and one half at 0.12 s and 0.72 s.
    double x = (t - pass) / (t < pass ? 0.1 : 0.5);
    double near = 1 / (1 + x * x);
    // Pitch slides from about 1.15 at the start to 0.84, so the 84 Hz engine drops from 97 Hz to
    // 71.
    double doppler = 1 - 0.16 * std::tanh((t - pass) * 9);
    double beat = 0.6 + 0.4 * prop.sine(27 * doppler);
    tone.tune(500 + 2800 * near, 1.0);
    // The second saw is slightly off twice the first, which makes the two drift against each
    // other.
    float motor = tone.run(engine.saw(84 * doppler) + 0.5f * harmonic.saw(168.7 * doppler)) * float(beat);
    wind.tune(700 + 900 * near, 0.8);
    float air = wind.run(n.next()) * float(0.4 + 0.6 * near);
    return (motor + air) * float(0.1 + 0.9 * near);
  });
  fadeEnds(b, 0.03, 0.4);
  removeDc(b);
  finish(b, 0.85f);
  return b;
}

// A blow on the barricade: a dull wooden knock with sand hissing out of a bag.
Buffer wallThud() {
  Buffer b = silence(0.26);
  Noise n(67);
  Osc knock;
  Biquad wood = Biquad::lowpass(700, 1.2), sand = Biquad::bandpass(2400, 0.9);
  place(b, 0, 0.26, [&](double t) {
    float noise = n.next();
    float body = knock.sine(95 + 60 * std::exp(-t / 0.02)) * decay(t, 0.05);
    float crack = wood.run(noise) * 1.6f * decay(t, 0.025);
    // The sand starts 0.01 s after the knock, and the factor mutes it until then.
    float hiss = sand.run(noise) * 0.5f * decay(t - 0.01, 0.06) * (t > 0.01 ? 1.f : 0.f);
    return body + crack + hiss;
  });
  fadeEnds(b, 0.0005, 0.06);
  removeDc(b);
  finish(b, 0.6f);
  return b;
}

Buffer click() {
  Buffer b = silence(0.07);
  Noise n(61);
  Osc hi, lo;
  Biquad air = Biquad::highpass(5000, 0.7);
  place(b, 0, 0.07, [&](double t) {
    // Three layers of different length: air for about 2 ms, the high tone for 8 and the low one
    // for 15.
    return hi.sine(2300) * decay(t, 0.008) + 0.5f * lo.sine(950) * decay(t, 0.015) + air.run(n.next()) * decay(t, 0.002);
  });
  fadeEnds(b, 0.0003, 0.01);
  removeDc(b);
  finish(b, 0.7f);
  return b;
}

}  // namespace soundgen
