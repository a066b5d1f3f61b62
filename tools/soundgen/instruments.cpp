/*
 * Mixes single notes and drum hits into a buffer that may already hold others. Each function sets
 * up fresh oscillators, noise and filters, then hands place a lambda that is called once per
 * sample in time order; the state carried from call to call makes the sound, so a lambda must
 * advance its sources steadily. Times are in seconds, with s counted from the note's start. The
 * placed length cuts the sound off, so held notes ask for more than `len` to let their release
 * finish.
 */
#include "instruments.h"

#include <cmath>

#include "render.h"

namespace soundgen {

// The pitch drops from 155 Hz towards 45 and is near 85 after 0.035 s, which makes the thump;
// noise in the first 3 ms adds the beater's click.
void kick(Buffer& b, double t, float amp) {
  Osc o;
  Noise n(3);
  place(b, t, 0.4, [&](double s) {
    float body = o.sine(45 + 110 * std::exp(-s / 0.035)) * decay(s, 0.14);
    return amp * (body + (s < 0.003 ? 0.4f * n.next() : 0.f));
  });
}

void snare(Buffer& b, double t, float amp) {
  Osc o;
  Noise n(5);
  Biquad bp = Biquad::bandpass(2000, 0.7), hp = Biquad::highpass(900, 0.7);
  place(b, t, 0.3, [&](double s) {
    // One noise sample feeds both filters, so they shape the same hiss.
    float noise = n.next();
    return amp * (o.sine(190) * decay(s, 0.04) * 0.6f + (bp.run(noise) * 1.6f + hp.run(noise) * 0.5f) * decay(s, 0.09));
  });
}

void hat(Buffer& b, double t, float amp, bool open) {
  Noise n(7);
  Biquad hp = Biquad::highpass(7500, 0.8);
  double tau = open ? 0.12 : 0.025;
  place(b, t, open ? 0.45 : 0.12, [&](double s) { return amp * hp.run(n.next()) * decay(s, tau); });
}

void bassNote(Buffer& b, double t, int midi, double len, float amp) {
  Osc saw, sub;
  Biquad lp = Biquad::lowpass(400, 1.4);
  double f = midiHz(midi);
  place(b, t, len + 0.05, [&](double s) {
    // The cutoff falls from 1820 Hz towards 220, a bright start that closes quickly.
    lp.tune(220 + 1600 * std::exp(-s / 0.05), 1.4);
    float tone = lp.run(saw.saw(f) + 0.6f * sub.square(f * 0.5));
    return amp * tone * adsr(s, 0.004, 0.08, 0.7, 0.04, len);
  });
}

void sawChord(Buffer& b, double t, const std::vector<int>& notes, double len, float amp, const SawChord& shape,
              const std::function<double(double)>& cutoff) {
  // Each note has its own oscillators and filter, and place adds them up. `cutoff` is therefore
  // run through from 0 again for each note and should depend on s alone.
  for (size_t k = 0; k < notes.size(); ++k) {
    Osc a(0.1 * k), c(0.37 + 0.1 * k);
    Biquad lp = Biquad::lowpass(cutoff(0), shape.q);
    double f = midiHz(notes[k]);
    place(b, t, len + shape.ring, [&](double s) {
      lp.tune(cutoff(s), shape.q);
      return amp * lp.run(a.saw(f * shape.up) + c.saw(f * shape.down)) *
             adsr(s, shape.attack, shape.decay, shape.sustain, shape.release, len);
    });
  }
}

void stab(Buffer& b, double t, const std::vector<int>& notes, double len, float amp) {
  // The ring of 0.1 s outlasts the release of 0.08.
  sawChord(b, t, notes, len, amp, {1.004, 0.996, 0.9, 0.003, 0.05, 0.5, 0.08, 0.1},
           [](double s) { return 700 + 2600 * std::exp(-s / 0.06); });
}

void lead(Buffer& b, double t, int midi, double len, float amp) {
  Osc o, vib;
  Biquad lp = Biquad::lowpass(3200, 0.8);
  double f = midiHz(midi);
  place(b, t, len + 0.12, [&](double s) {
    // Vibrato waits 0.12 s, so short notes stay straight, then sways the pitch by 0.6 percent.
    double v = 1 + (s > 0.12 ? 0.006 * vib.sine(5.5) : 0.0);
    return amp * lp.run(o.square(f * v, 0.35)) * adsr(s, 0.01, 0.1, 0.75, 0.1, len);
  });
}

void pad(Buffer& b, double t, const std::vector<int>& notes, double len, float amp) {
  for (size_t k = 0; k < notes.size(); ++k) {
    Osc a(0.13 * k), c(0.51 + 0.07 * k), tri(0.29 * k);
    Biquad lp = Biquad::lowpass(950, 0.6);
    double f = midiHz(notes[k]);
    place(b, t, len + 1.6, [&](double s) {
      float v = 0.5f * (a.saw(f * 1.003) + c.saw(f * 0.997)) + tri.triangle(f * 0.5);
      return amp * lp.run(v) * adsr(s, 1.0, 0.6, 0.8, 1.5, len);
    });
  }
}

void pluck(Buffer& b, double t, int midi, float amp) {
  // The last argument changes with the note but is the same whenever that note returns: 60 gives
  // 1420.
  Pluck p(midiHz(midi), 0.45f, 1000u + unsigned(midi) * 7u);
  Biquad lp = Biquad::lowpass(2600, 0.7);
  place(b, t, 1.6, [&](double s) { return amp * lp.run(p.next()) * decay(s, 0.7); });
}

void bell(Buffer& b, double t, int midi, float amp) {
  double f = midiHz(midi);
  place(b, t, 2.5, [&](double s) {
    double index = 2.2 * std::exp(-s / 0.4);
    // Phase modulation at 3.5 times the pitch, not a whole multiple, gives the metallic partials;
    // they fade as `index` falls. The fmin ramp opens over 4 ms to avoid a click.
    return amp * float(std::sin(2 * kPi * f * s + index * std::sin(2 * kPi * f * 3.5 * s))) * decay(s, 0.8) *
           float(std::fmin(1.0, s / 0.004));
  });
}

void subBass(Buffer& b, double t, int midi, double len, float amp) {
  Osc o;
  double f = midiHz(midi);
  place(b, t, len + 0.4, [&](double s) { return amp * o.sine(f) * adsr(s, 0.03, 0.3, 0.6, 0.4, len); });
}

void ember(Buffer& b, double t, float amp) {
  // Noise and filter pitch both come from the start time, so crackles differ yet repeat exactly
  // between runs: t = 1 gives 1017 and 3600 Hz.
  Noise n(unsigned(t * 1000) + 17u);
  Biquad bp = Biquad::bandpass(3000 + 2000 * std::fmod(t * 7.3, 1.0), 2.0);
  place(b, t, 0.03, [&](double s) { return amp * bp.run(n.next()) * decay(s, 0.004); });
}

}  // namespace soundgen
