/*
 * The building blocks of the synthesiser: noise, envelopes, oscillators, filters, a reverb, and
 * helpers that work on whole sample buffers. Noise, oscillators, filters and the reverb carry
 * state from one call to the next, so each instance serves one signal and is stepped once per
 * sample in time order. Envelopes are pure functions of time. The buffer helpers change their
 * samples in place or measure them.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace synth {

int toSamples(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// Note 69 is 440 Hz and 12 notes double the frequency, so 81 gives 880 Hz. Fractional notes work
// too.
double noteHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

Noise::Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
  // Shifts and xors can never leave an all-zero state, so zero would give constant output.
  if (state_ == 0) state_ = 1;
}

double Noise::unit() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 7;
  state_ ^= state_ << 17;
  // Keeps the top 53 bits, which a double holds exactly, so the result is at least 0 and always
  // below 1.
  return static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 53);
}

double Noise::white() { return unit() * 2.0 - 1.0; }

double Adsr::at(double t, double gateSeconds) const {
  if (t < 0.0) return 0.0;
  auto held = [this](double u) {
    if (u < attack) return attack > 0.0 ? u / attack : 1.0;
    u -= attack;
    if (u < decay) return 1.0 - (1.0 - sustain) * (u / decay);
    return sustain;
  };
  if (t < gateSeconds) return held(t);
  // The release starts from the level reached at the gate, not from sustain, so a note let go
  // halfway through its attack fades from 0.5 without a jump.
  double level = held(gateSeconds);
  double u = t - gateSeconds;
  if (release <= 0.0 || u >= release) return 0.0;
  // Curved release: quick at first, smooth to zero at the end.
  double r = 1.0 - u / release;
  // Halfway through the release the squared factor leaves a quarter of the level.
  return level * r * r;
}

double expDecay(double t, double tau) { return t < 0.0 ? 0.0 : std::exp(-t / tau); }

namespace {
// Polynomial band-limited step correction around the wrap of a phase.
double polyBlep(double t, double dt) {
  // t is the phase and dt the phase step per sample. The correction touches only the samples
  // within one step of the wrap, running up to 1 just before it and starting at -1 just after.
  // Subtracted from a saw, it brings both sides of the jump to 0 and so softens aliasing.
  if (dt <= 0.0) return 0.0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}
}  // namespace

// Returns the phase before the step, so a new oscillator starts at 0. Subtracting the floor keeps
// the phase in 0..1 for negative frequencies as well.
double Osc::advance(double hz) {
  double current = phase_;
  phase_ += hz / kSampleRate;
  phase_ -= std::floor(phase_);
  return current;
}

double Osc::sine(double hz) { return std::sin(kTwoPi * advance(hz)); }

double Osc::triangle(double hz) {
  double p = advance(hz);
  return 1.0 - 4.0 * std::abs(p - 0.5);
}

double Osc::saw(double hz) {
  double dt = std::abs(hz) / kSampleRate;
  double p = advance(hz);
  return 2.0 * p - 1.0 - polyBlep(p, dt);
}

double Osc::pulse(double hz, double width) {
  double dt = std::abs(hz) / kSampleRate;
  double p = advance(hz);
  // The difference of two shifted saws is a pulse whose mean is zero at any width. With width 0.3
  // it sits at -1.4 for the first 30 percent of the cycle and at 0.6 for the rest.
  double q = p + (1.0 - width);
  q -= std::floor(q);
  double a = 2.0 * p - 1.0 - polyBlep(p, dt);
  double b = 2.0 * q - 1.0 - polyBlep(q, dt);
  return a - b;
}

double OnePole::lowpass(double x, double cutoffHz) {
  double a = 1.0 - std::exp(-kTwoPi * std::clamp(cutoffHz, 1.0, 20000.0) / kSampleRate);
  z_ += a * (x - z_);
  return z_;
}

// Steps the same state as lowpass, so calling both on one instance for the same sample would
// advance the filter twice.
double OnePole::highpass(double x, double cutoffHz) { return x - lowpass(x, cutoffHz); }

Svf::Out Svf::process(double x, double cutoffHz, double q) {
  // The tangent below grows without bound towards half the sample rate, so the cutoff is held
  // under it. The cutoff may change on every call, because the coefficients are worked out afresh
  // each time.
  double fc = std::clamp(cutoffHz, 10.0, 0.45 * kSampleRate);
  double g = std::tan(kPi * fc / kSampleRate);
  double k = 1.0 / std::max(q, 0.05);
  double a1 = 1.0 / (1.0 + g * (g + k));
  double a2 = g * a1;
  double a3 = g * a2;
  double v3 = x - ic2_;
  double v1 = a1 * ic1_ + a2 * v3;
  double v2 = ic2_ + a2 * ic1_ + a3 * v3;
  // Both memories are updated from the new outputs, after all three results' inputs are known. The
  // results are low, band and high, and low + k * band + high gives back x.
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {v2, v1, x - k * v1 - v2};
}

// Feedback runs from 0.7 to 0.98, and staying below 1 is what lets the tail die away. The right
// side's lines are 23 samples longer, so a mono input comes out different on each side.
Reverb::Reverb(double roomSize, double damping)
    : feedback_(0.7 + 0.28 * std::clamp(roomSize, 0.0, 1.0)), damping_(0.4 * std::clamp(damping, 0.0, 1.0)) {
  const int combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  const int passLengths[] = {556, 441, 341, 225};
  for (int side = 0; side < 2; ++side) {
    int spread = side * 23;
    for (int len : combLengths) combs_[side].push_back(Comb{std::vector<float>(len + spread, 0.0f)});
    for (int len : passLengths) passes_[side].push_back(AllPass{std::vector<float>(len + spread, 0.0f)});
  }
}

// Reads the oldest sample before overwriting it, which makes the delay equal to the buffer length.
// The smoothed store dulls each trip round the loop a little more.
double Reverb::combStep(Comb& comb, double in) {
  double out = comb.buffer[comb.index];
  comb.store = out * (1.0 - damping_) + comb.store * damping_;
  comb.buffer[comb.index] = static_cast<float>(in + comb.store * feedback_);
  comb.index = (comb.index + 1) % comb.buffer.size();
  return out;
}

double Reverb::allPassStep(AllPass& pass, double in) {
  double delayed = pass.buffer[pass.index];
  pass.buffer[pass.index] = static_cast<float>(in + delayed * 0.5);
  pass.index = (pass.index + 1) % pass.buffer.size();
  return delayed - in;
}

void Reverb::process(double in, double& outLeft, double& outRight) {
  double* outs[2] = {&outLeft, &outRight};
  // Eight combs are summed per side, so the input is scaled down first. The all-passes then run
  // one after another to thicken the echoes without adding a strong colour of their own.
  double scaled = in * 0.03;
  for (int side = 0; side < 2; ++side) {
    double sum = 0.0;
    for (Comb& comb : combs_[side]) sum += combStep(comb, scaled);
    for (AllPass& pass : passes_[side]) sum = allPassStep(pass, sum);
    *outs[side] = sum;
  }
}

void mixInto(Samples& dst, const Samples& src, int offset, double gain) {
  // A negative offset moves the whole clip to the start and cuts nothing off. dst grows to fit and
  // never shrinks.
  if (offset < 0) offset = 0;
  std::size_t end = static_cast<std::size_t>(offset) + src.size();
  if (dst.size() < end) dst.resize(end, 0.0f);
  for (std::size_t i = 0; i < src.size(); ++i) dst[offset + i] += static_cast<float>(src[i] * gain);
}

void fadeEdges(Samples& samples, double inSeconds, double outSeconds) {
  int n = static_cast<int>(samples.size());
  // At least one sample is faded, so a buffer that isn't empty starts and ends at exactly 0. On a
  // short buffer the two fades overlap and multiply.
  int fadeIn = std::min(n, std::max(1, toSamples(inSeconds)));
  int fadeOut = std::min(n, std::max(1, toSamples(outSeconds)));
  for (int i = 0; i < fadeIn; ++i) samples[i] *= static_cast<float>(i) / fadeIn;
  for (int i = 0; i < fadeOut; ++i) samples[n - 1 - i] *= static_cast<float>(i) / fadeOut;
}

void removeDc(Samples& samples) {
  OnePole pole;
  // The 18 Hz corner removes a constant offset while leaving audible bass nearly untouched.
  for (float& s : samples) s = static_cast<float>(pole.highpass(s, 18.0));
}

double peakOf(const Samples& samples) {
  double peak = 0.0;
  for (float s : samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
  return peak;
}

double rmsOf(const Samples& samples) {
  if (samples.empty()) return 0.0;
  double sum = 0.0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return std::sqrt(sum / samples.size());
}

void normalise(Samples& samples, double peakDb) {
  double peak = peakOf(samples);
  // Silence has no peak to scale from and stays as it is. Otherwise a peakDb of -6 puts the peak
  // near 0.5.
  if (peak <= 0.0) return;
  double gain = std::pow(10.0, peakDb / 20.0) / peak;
  for (float& s : samples) s = static_cast<float>(s * gain);
}

double softClip(double x) { return std::tanh(x); }

}  // namespace synth
