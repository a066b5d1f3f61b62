// The instruments of the two music loops, each placing one note into a buffer.
#pragma once
#include <functional>
#include <vector>

#include "wav.h"

namespace soundgen {

void kick(Buffer& b, double t, float amp);
void snare(Buffer& b, double t, float amp);
void hat(Buffer& b, double t, float amp, bool open);
void bassNote(Buffer& b, double t, int midi, double len, float amp);
// A chord of two detuned saws per note (at `up` and `down` times its pitch) through a low-pass
// whose cutoff follows cutoff(s), s seconds into the note, under an attack-decay-sustain-
// release envelope held `len` seconds; each note sounds `ring` seconds past that.
struct SawChord {
  double up, down;
  double q;
  double attack, decay, sustain, release;
  double ring;
};
void sawChord(Buffer& b, double t, const std::vector<int>& notes, double len, float amp, const SawChord& shape,
              const std::function<double(double)>& cutoff);
void stab(Buffer& b, double t, const std::vector<int>& notes, double len, float amp);
void lead(Buffer& b, double t, int midi, double len, float amp);
void pad(Buffer& b, double t, const std::vector<int>& notes, double len, float amp);
void pluck(Buffer& b, double t, int midi, float amp);
void bell(Buffer& b, double t, int midi, float amp);
void subBass(Buffer& b, double t, int midi, double len, float amp);
void ember(Buffer& b, double t, float amp);

}  // namespace soundgen
