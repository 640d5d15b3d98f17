#pragma once
// Small sound-making building blocks shared by the effect and music recipes.
#include <cstdint>
#include <vector>

namespace synth {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Samples = std::vector<float>;

// Two channels of equal length.
struct Stereo {
  Samples left;
  Samples right;
};

// Number of samples in a span of seconds (rounded).
int toSamples(double seconds);

// Frequency in Hz of a MIDI note number (69 = A4 = 440 Hz); fractional notes bend.
double noteHz(double note);

// Deterministic noise source (xorshift); the same seed always gives the same sound.
class Noise {
 public:
  explicit Noise(std::uint64_t seed);
  // White noise in [-1, 1].
  double white();
  // Uniform value in [0, 1).
  double unit();

 private:
  std::uint64_t state_;
};

// Attack/decay/sustain/release envelope; the gate is held for gateSeconds.
struct Adsr {
  double attack = 0.005;
  double decay = 0.1;
  double sustain = 0.7;
  double release = 0.1;
  // Level at time t for a note held gateSeconds long.
  double at(double t, double gateSeconds) const;
};

// Exponential decay e^(-t/tau), 1 at t = 0.
double expDecay(double t, double tau);

// Phase-accumulating oscillator with band-limited saw and pulse (polyBLEP).
class Osc {
 public:
  explicit Osc(double phase = 0.0) : phase_(phase) {}
  double sine(double hz);
  double triangle(double hz);
  double saw(double hz);
  double pulse(double hz, double width);
  // Current phase in cycles [0, 1).
  double phase() const { return phase_; }

 private:
  double advance(double hz);
  double phase_;
};

// One-pole low-pass filter.
class OnePole {
 public:
  double lowpass(double x, double cutoffHz);
  // High-pass built from the low-pass remainder.
  double highpass(double x, double cutoffHz);

 private:
  double z_ = 0.0;
};

// Zero-delay state-variable filter; stable under fast cutoff sweeps.
class Svf {
 public:
  struct Out {
    double low;
    double band;
    double high;
  };
  // Filters one sample; q around 0.7 is flat, higher rings.
  Out process(double x, double cutoffHz, double q);
  double lowpass(double x, double cutoffHz, double q) { return process(x, cutoffHz, q).low; }
  double bandpass(double x, double cutoffHz, double q) { return process(x, cutoffHz, q).band; }
  double highpass(double x, double cutoffHz, double q) { return process(x, cutoffHz, q).high; }

 private:
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

// Small stereo room reverb: parallel damped combs into series all-passes per side.
class Reverb {
 public:
  // roomSize 0..1 sets feedback, damping 0..1 darkens the tail.
  Reverb(double roomSize, double damping);
  // Returns the wet signal of one input sample into left/right.
  void process(double in, double& outLeft, double& outRight);

 private:
  struct Comb {
    std::vector<float> buffer;
    std::size_t index = 0;
    double store = 0.0;
  };
  struct AllPass {
    std::vector<float> buffer;
    std::size_t index = 0;
  };
  double combStep(Comb& comb, double in);
  static double allPassStep(AllPass& pass, double in);

  double feedback_;
  double damping_;
  std::vector<Comb> combs_[2];
  std::vector<AllPass> passes_[2];
};

// Adds src into dst starting at sample offset, scaled by gain; dst grows if needed.
void mixInto(Samples& dst, const Samples& src, int offset, double gain);

// Short linear fades at both ends so a clip starts and stops without a click.
void fadeEdges(Samples& samples, double inSeconds, double outSeconds);

// Removes any DC offset with a gentle high-pass.
void removeDc(Samples& samples);

// Scales so that the absolute peak sits at peakDb dBFS.
void normalise(Samples& samples, double peakDb);

// Largest absolute sample value.
double peakOf(const Samples& samples);

// Root-mean-square level.
double rmsOf(const Samples& samples);

// Soft saturation that keeps small signals linear.
double softClip(double x);

}  // namespace synth
