/*
 * Composes two 16 second loops as tables of notes. Each piece walks its bars, passes every note to
 * Loop::twice as a lambda that draws it with an instrument, and then calls Loop::take once to add
 * the echo and cut out the finished pass. Notes are MIDI numbers and positions are seconds from
 * the loop's start. The lambdas hold copies of their values, so both passes play the same note.
 */
#include "music.h"

#include <cmath>
#include <functional>
#include <vector>

#include "instruments.h"
#include "render.h"

namespace soundgen {
namespace {

// A loop is played twice in a row with every echo and ringing note carried over, and the
// second pass is kept: its start already holds the tails of the end, so it loops seamlessly.
class Loop {
 public:
  // Both buffers span two passes. `dry_` holds the notes themselves and `send_` a copy of those
  // that should echo.
  explicit Loop(double seconds) : len_(seconds), dry_(silence(2 * seconds)), send_(silence(2 * seconds)) {}
  // `t` belongs within the first pass. `play` runs two or four times and has to draw the same note
  // each time.
  void twice(const std::function<void(Buffer&, double)>& play, double t, bool echo = false) {
    play(dry_, t);
    play(dry_, t + len_);
    if (echo) { play(send_, t); play(send_, t + len_); }
  }
  // Call once, after all notes are placed, because it mixes the echo into `dry_` itself.
  Buffer take(double delay_seconds, float feedback, float wet) {
    size_t d = size_t(delay_seconds * kRate);
    Buffer echo(send_.size(), 0.f);
    Biquad lp = Biquad::lowpass(2500, 0.7);
    // Each echo sample is the send from d samples ago plus the filtered echo from d samples ago.
    // With a delay of 0.375 s and feedback 0.3, a note returns after 0.375 s at full level, after
    // 0.75 s at about 0.3 and after 1.125 s at about 0.09, duller each time; `wet` then scales
    // them all.
    for (size_t i = 0; i < echo.size(); ++i) echo[i] = (i >= d ? lp.run(echo[i - d]) * feedback : 0.f) + (i >= d ? send_[i - d] : 0.f);
    size_t n = size_t(len_ * kRate);
    for (size_t i = 0; i < dry_.size(); ++i) dry_[i] += wet * echo[i];
    removeDc(dry_);
    // Samples n to 2n are the second pass. Its last sample leads on to its first just as the first
    // pass led into the second.
    return Buffer(dry_.begin() + n, dry_.begin() + 2 * n);
  }

 private:
  double len_;
  Buffer dry_, send_;
};

}  // namespace

Buffer battleMusic() {
  // 120 beats a minute, 8 bars of 4/4: A minor, with a harmonic-minor turn back home.
  const double beat = 0.5, six = beat / 4, bar = 4 * beat;
  // Eight bars of 2 s make 16 s; a sixteenth is 0.125 s.
  Loop loop(8 * bar);
  const int roots[8] = {45, 45, 41, 43, 45, 45, 41, 40};
  const std::vector<int> chords[8] = {{57, 60, 64}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62},
                                      {57, 60, 64}, {57, 60, 64}, {53, 57, 60}, {52, 56, 59}};
  // Semitones above the bar's root for eight eighth notes: 12 is an octave, 7 a fifth.
  const int bass_steps[8] = {0, 0, 12, 0, 0, 12, 0, 7};
  for (int m = 0; m < 8; ++m) {
    double t0 = m * bar;
    for (int q = 0; q < 4; ++q) loop.twice([](Buffer& b, double t) { kick(b, t, 1.0f); }, t0 + q * beat);
    // An extra, softer kick on sixteenth 14 pushes into the next half.
    if (m == 3 || m == 7) loop.twice([](Buffer& b, double t) { kick(b, t, 0.8f); }, t0 + 14 * six);
    for (int q : {1, 3}) loop.twice([](Buffer& b, double t) { snare(b, t, 0.75f); }, t0 + q * beat);
    if (m == 7)
      for (int s = 12; s < 16; ++s) loop.twice([s](Buffer& b, double t) { snare(b, t, 0.25f + 0.1f * (s - 12)); }, t0 + s * six);
    // Hats fall on the eighths; those between the beats are louder, and the one on sixteenth 14
    // rings open.
    for (int s = 0; s < 16; s += 2) {
      bool open = s == 14;
      float amp = s % 4 == 2 ? 0.32f : 0.2f;
      loop.twice([amp, open](Buffer& b, double t) { hat(b, t, amp, open); }, t0 + s * six);
    }
    for (int e = 0; e < 8; ++e) {
      int note = roots[m] + bass_steps[e];
      loop.twice([note](Buffer& b, double t) { bassNote(b, t, note, 0.2, 0.42f); }, t0 + e * 2 * six);
    }
    // Sixteenths 2 and 10 lie halfway between beats, so the stabs answer the kick.
    for (int s : {2, 10}) {
      const std::vector<int>& c = chords[m];
      loop.twice([c](Buffer& b, double t) { stab(b, t, c, 0.1, 0.09f); }, t0 + s * six, true);
    }
    const std::vector<int>& c = chords[m];
    // The pad is held for 1.8 s and its release runs on into the next bar, which blends the
    // chords.
    loop.twice([c, bar](Buffer& b, double t) { pad(b, t, c, bar - 0.2, 0.025f); }, t0);
  }
  // The lead answers in the second half: {bar, start sixteenth, length in sixteenths, note}.
  const int melody[][4] = {{4, 0, 3, 76}, {4, 3, 3, 74}, {4, 6, 2, 72}, {4, 8, 4, 69}, {4, 12, 4, 72},
                           {5, 0, 3, 76}, {5, 3, 3, 79}, {5, 6, 2, 76}, {5, 8, 6, 74}, {5, 14, 2, 72},
                           {6, 0, 3, 72}, {6, 3, 3, 74}, {6, 6, 2, 76}, {6, 8, 4, 77}, {6, 12, 4, 76},
                           {7, 0, 4, 74}, {7, 4, 4, 71}, {7, 8, 8, 68}};
  // {4, 3, 3, 74} starts at 4 * 2 + 3 * 0.125 = 8.375 s and is held for 0.3375 s, nine tenths of
  // its length, to part it from the next note.
  for (auto& n : melody) {
    int note = n[3];
    double len = n[2] * six * 0.9;
    loop.twice([note, len](Buffer& b, double t) { lead(b, t, note, len, 0.11f); }, n[0] * bar + n[1] * six, true);
  }
  // A delay of three sixteenths puts the echoes between the eighth notes.
  Buffer out = loop.take(3 * six, 0.3f, 0.35f);
  finish(out, 0.72f);
  return out;
}

Buffer shelterMusic() {
  // 60 beats a minute, 4 bars: warm seventh chords, a plucked arpeggio, a few bell notes
  // and the crackle of a stove.
  const double beat = 1.0, bar = 4 * beat;
  // Four bars of 4 s, again 16 s.
  Loop loop(4 * bar);
  const int roots[4] = {48, 45, 41, 43};
  const std::vector<int> chords[4] = {{60, 64, 67, 71}, {57, 60, 64, 67}, {53, 57, 60, 64}, {55, 59, 62, 64}};
  for (int m = 0; m < 4; ++m) {
    double t0 = m * bar;
    const std::vector<int>& c = chords[m];
    loop.twice([c, bar](Buffer& b, double t) { pad(b, t, c, bar - 0.3, 0.03f); }, t0);
    int root = roots[m];
    loop.twice([root](Buffer& b, double t) { subBass(b, t, root, 1.6, 0.3f); }, t0);
    // Seven semitones up is the fifth, played softer in the middle of the bar.
    loop.twice([root](Buffer& b, double t) { subBass(b, t, root + 7, 1.2, 0.18f); }, t0 + 2 * beat);
    // Indexes into the chord, which must have four notes. Steps 3 and 6, both the top note, go up
    // an octave: 71 becomes 83 in the first bar.
    const int order[8] = {0, 1, 2, 3, 2, 1, 3, 1};
    for (int e = 0; e < 8; ++e) {
      int note = c[order[e]] + (e == 3 || e == 6 ? 12 : 0);
      float amp = e % 2 ? 0.16f : 0.22f;
      loop.twice([note, amp](Buffer& b, double t) { pluck(b, t, note, amp); }, t0 + e * beat / 2, true);
    }
  }
  // {start in seconds, note}; the starts count from the loop's beginning, not from a bar.
  const double bells[][2] = {{0.0, 76}, {2.5, 79}, {4.0, 72}, {6.0, 76}, {8.0, 69}, {9.5, 72},
                             {11.0, 76}, {12.0, 74}, {14.0, 71}};
  for (auto& n : bells) {
    int note = int(n[1]);
    loop.twice([note](Buffer& b, double t) { bell(b, t, note, 0.08f); }, n[0], true);
  }
  Noise when(77);
  for (int i = 0; i < 60; ++i) {
    // One crackle in each sixtieth of the loop, moved by up to 0.45 of a slot while the noise
    // stays within -1 to 1. The last then starts by 59.95 * 16 / 60, just under 16 s. The 16.0
    // must follow the loop's length.
    double t = (i + 0.5 + 0.45 * when.next()) * 16.0 / 60;
    float amp = 0.04f + 0.04f * std::fabs(when.next());
    loop.twice([amp](Buffer& b, double at) { ember(b, at, amp); }, t);
  }
  Buffer out = loop.take(0.75, 0.4f, 0.4f);
  finish(out, 0.62f);
  return out;
}

}  // namespace soundgen
