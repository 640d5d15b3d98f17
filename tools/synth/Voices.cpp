/*
 * Generates the basic sounds and reshapes finished clips. The generators hand render a lambda
 * whose captured oscillator, filter, noise or delay line carries state from one sample to the
 * next, so samples must be computed once each and in order. The remaining functions take clips
 * that are already rendered and add a room, echoes, timing or gain.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>

namespace synth {

Samples chime(double hz, double seconds, double brightness) {
  // Partial ratios of a small struck metal bar, each decaying faster than the one below.
  const double ratios[] = {1.0, 2.01, 3.0, 4.17, 5.43};
  const double gains[] = {1.0, 0.45, 0.3, 0.18, 0.1};
  const double taus[] = {0.45, 0.25, 0.16, 0.09, 0.06};
  double phases[5] = {0, 0.13, 0.41, 0.27, 0.66};
  // The floor also scales the decay times and the closing fade, so a request for 0 seconds still
  // gives a 0.05 s chime.
  double length = std::max(seconds, 0.05);
  Samples out = render(length, [&](double t) {
    double sum = 0.0;
    for (int i = 0; i < 5; ++i) {
      double g = gains[i] * (i == 0 ? 1.0 : brightness);
      double f = hz * ratios[i];
      // Leaves out partials too high to be useful: at 4000 Hz the fifth, 21720 Hz, is dropped
      // while the fourth, 16680 Hz, stays.
      if (f > 18000.0) continue;
      sum += g * expDecay(t, taus[i] * length) * std::sin(kTwoPi * (f * t + phases[i]));
    }
    double strike = std::min(1.0, t / 0.002);
    return 0.5 * strike * sum;
  });
  fadeEdges(out, 0.0, 0.3 * length);
  return out;
}

Samples pluck(double hz, double seconds, std::uint64_t seed, double decay) {
  Noise noise(seed);
  // The line length sets the pitch, rounded to whole samples. At least two are needed so that
  // index and next differ.
  std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(kSampleRate / hz)));
  std::vector<double> line(period);
  double smooth = 0.0;
  for (double& v : line) {
    smooth = 0.5 * smooth + 0.5 * noise.white();
    v = smooth;
  }
  std::size_t index = 0;
  // Stays between 0.990 and 0.9999, below 1, so the string always loses energy; a decay of 0.5
  // gives 0.99495.
  double keep = 0.990 + 0.0099 * std::clamp(decay, 0.0, 1.0);
  Samples out = render(seconds, [&](double) {
    std::size_t next = (index + 1) % period;
    double value = line[index];
    // Averaging neighbours on each pass round the line wears away high frequencies first, as a
    // real string does.
    line[index] = keep * 0.5 * (line[index] + line[next]);
    index = next;
    return value;
  });
  fadeEdges(out, 0.0, std::min(0.05, 0.3 * seconds));
  return out;
}

Samples noiseSweep(double seconds, double fromHz, double toHz, double q, std::uint64_t seed, const Adsr& env) {
  Noise noise(seed);
  Svf filter;
  // Starts the release early enough to finish with the clip: 1 s with a 0.2 s release gates at 0.8
  // s. A clip shorter than its release gates at 0.
  double gate = std::max(0.0, seconds - env.release);
  return render(seconds, [&](double t) {
    double u = t / seconds;
    // Equal times cover equal pitch ratios: 200 to 800 Hz passes 400 Hz halfway. Both ends must be
    // above zero.
    double centre = fromHz * std::pow(toHz / fromHz, u);
    return env.at(t, gate) * filter.bandpass(noise.white(), centre, q);
  });
}

Samples sineGlide(double seconds, double fromHz, double toHz, const Adsr& env) {
  Osc osc;
  double gate = std::max(0.0, seconds - env.release);
  return render(seconds, [&](double t) {
    double hz = fromHz * std::pow(toHz / fromHz, t / seconds);
    return env.at(t, gate) * osc.sine(hz);
  });
}

Samples withRoom(const Samples& dry, double roomSize, double wet, double tailSeconds) {
  Reverb reverb(roomSize, 0.5);
  Samples out(dry.size() + static_cast<std::size_t>(toSamples(tailSeconds)), 0.0f);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // Silence is fed in after the dry clip ends, which lets the reverb ring out through the tail.
    double in = i < dry.size() ? dry[i] : 0.0;
    double l = 0.0, r = 0.0;
    reverb.process(in, l, r);
    out[i] = static_cast<float>(in + wet * 0.5 * (l + r));
  }
  return out;
}

Samples withEcho(const Samples& dry, double delaySeconds, double feedback, int repeats) {
  Samples out = dry;
  int delay = toSamples(delaySeconds);
  double gain = 1.0;
  OnePole tone;
  Samples echo = dry;
  for (int r = 1; r <= repeats; ++r) {
    gain *= feedback;
    // Filters the same buffer again on each repeat, so later echoes are duller as well as quieter;
    // feedback 0.5 gives gains 0.5, 0.25, 0.125.
    for (float& s : echo) s = static_cast<float>(tone.lowpass(s, 5000.0));
    mixInto(out, echo, delay * r, gain);
  }
  return out;
}

Samples sequence(std::initializer_list<std::pair<double, Samples>> parts) {
  Samples out;
  for (const auto& [start, clip] : parts) mixInto(out, clip, toSamples(start), 1.0);
  return out;
}

Samples scaled(Samples clip, double gain) {
  for (float& s : clip) s = static_cast<float>(s * gain);
  return clip;
}

}  // namespace synth
