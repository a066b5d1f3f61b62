// Building blocks of the game's synthesised sounds: a repeatable noise source, band-limited
// oscillators, envelopes, filters and a plucked string, all at one fixed sample rate.
#pragma once
#include <cmath>
#include <cstdint>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Noise in [-1, 1] from a fixed seed, so every run writes the same files.
class Noise {
 public:
  explicit Noise(uint32_t seed = 0x9E3779B9u) : state_(seed ? seed : 1) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return float(state_ & 0xFFFFFF) / float(0x7FFFFF) - 1.0f;
  }

 private:
  uint32_t state_;
};

// Phase-accumulating oscillator; saw and square use polyBLEP to keep aliasing down.
class Osc {
 public:
  explicit Osc(double phase = 0) : phase_(phase) {}
  float sine(double freq) { return float(std::sin(2 * kPi * advance(freq))); }
  float saw(double freq) {
    double dt = freq / kRate, p = advance(freq);
    return float(2 * p - 1 - blep(p, dt));
  }
  float square(double freq, double width = 0.5) {
    double dt = freq / kRate, p = advance(freq);
    double q = std::fmod(p + 1 - width, 1.0);
    return float((p < width ? 1 : -1) + blep(p, dt) - blep(q, dt));
  }
  float triangle(double freq) {
    double p = advance(freq);
    return float(4 * std::fabs(p - 0.5) - 1);
  }

 private:
  double advance(double freq) {
    double p = phase_;
    phase_ += freq / kRate;
    phase_ -= std::floor(phase_);
    return p;
  }
  static double blep(double t, double dt) {
    if (t < dt) { t /= dt; return t + t - t * t - 1; }
    if (t > 1 - dt) { t = (t - 1) / dt; return t * t + t + t + 1; }
    return 0;
  }
  double phase_;
};

// RBJ biquad filter.
class Biquad {
 public:
  static Biquad lowpass(double f, double q) { return make(f, q, 0); }
  static Biquad highpass(double f, double q) { return make(f, q, 1); }
  static Biquad bandpass(double f, double q) { return make(f, q, 2); }
  float run(float x) {
    double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return float(y);
  }
  // Retunes without clearing the state (for sweeps).
  void tune(double f, double q) {
    Biquad n = make(f, q, kind_);
    b0_ = n.b0_; b1_ = n.b1_; b2_ = n.b2_; a1_ = n.a1_; a2_ = n.a2_;
  }

 private:
  static Biquad make(double f, double q, int kind) {
    f = std::fmin(f, kRate * 0.45);
    double w = 2 * kPi * f / kRate, c = std::cos(w), alpha = std::sin(w) / (2 * q);
    double a0 = 1 + alpha;
    Biquad b;
    b.kind_ = kind;
    if (kind == 0) { b.b0_ = (1 - c) / 2; b.b1_ = 1 - c; b.b2_ = (1 - c) / 2; }
    else if (kind == 1) { b.b0_ = (1 + c) / 2; b.b1_ = -(1 + c); b.b2_ = (1 + c) / 2; }
    else { b.b0_ = alpha; b.b1_ = 0; b.b2_ = -alpha; }
    b.a1_ = -2 * c; b.a2_ = 1 - alpha;
    b.b0_ /= a0; b.b1_ /= a0; b.b2_ /= a0; b.a1_ /= a0; b.a2_ /= a0;
    return b;
  }
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0, z1_ = 0, z2_ = 0;
  int kind_ = 0;
};

// Exponential decay with time constant tau seconds.
inline float decay(double t, double tau) { return t < 0 ? 0.f : float(std::exp(-t / tau)); }

// Attack-decay-sustain-release envelope for a note held `hold` seconds.
inline float adsr(double t, double a, double d, double s, double r, double hold) {
  if (t < 0) return 0;
  if (t < a) return float(t / a);
  if (t < a + d) return float(1 - (1 - s) * (t - a) / d);
  if (t < hold) return float(s);
  double rt = t - std::fmax(hold, a + d);
  return rt < r ? float(s * (1 - rt / r)) : 0.f;
}

inline double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// Karplus-Strong plucked string.
class Pluck {
 public:
  Pluck(double freq, float brightness, uint32_t seed) : pos_(0), bright_(brightness) {
    int n = std::max(2, int(kRate / freq));
    line_.resize(n);
    Noise noise(seed);
    for (float& v : line_) v = noise.next();
  }
  float next() {
    size_t nxt = (pos_ + 1) % line_.size();
    float out = line_[pos_];
    line_[pos_] = 0.996f * (bright_ * line_[pos_] + (1 - bright_) * line_[nxt]);
    pos_ = nxt;
    return out;
  }

 private:
  std::vector<float> line_;
  size_t pos_;
  float bright_;
};

}  // namespace soundgen
