/*
 * Turns note numbers and durations into mono sample buffers, one voice or drum per function. Most
 * voices set up oscillators, filters and noise as locals, then hand render a function that
 * computes the sample at time t. Those locals change with every call, so the function has to run
 * once per sample in rising time order. No state is kept here between notes.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Voices.h"

namespace synth {

namespace {
// The 10 ms floor keeps the gate positive even for a zero or negative duration.
double gateOf(double seconds, const Adsr&) { return std::max(0.01, seconds); }
// Adds the release so the tail fits: a 0.5 s lead note renders 0.5 + 0.12 = 0.62 s.
double lengthOf(double seconds, const Adsr& env) { return gateOf(seconds, env) + env.release; }
}  // namespace

Samples leadNote(double note, double seconds) {
  Osc osc;
  Osc vib;
  Svf filter;
  double hz = noteHz(note);
  Adsr env{0.01, 0.15, 0.6, 0.12};
  double gate = gateOf(seconds, env);
  return render(lengthOf(seconds, env), [&](double t) {
    // Vibrato is absent up to 0.18 s and full at 0.38 s; at 0.28 s the depth is 0.003.
    double depth = 0.006 * std::clamp((t - 0.18) / 0.2, 0.0, 1.0);
    double level = env.at(t, gate);
    double x = osc.pulse(hz * (1.0 + depth * vib.sine(5.5)), 0.3);
    // The envelope also drives the cutoff, so louder is brighter: 4200 Hz at the peak, 3000 Hz at
    // the 0.6 sustain.
    return level * filter.lowpass(x, 1200.0 + 3000.0 * level, 0.9);
  });
}

Samples fluteNote(double note, double seconds) {
  Osc osc;
  Osc vib;
  // Seeding from the pitch gives a repeated note identical breath noise; note 60 uses seed 420.
  Noise breath(static_cast<std::uint64_t>(note * 7));
  Svf air;
  double hz = noteHz(note);
  Adsr env{0.06, 0.1, 0.8, 0.18};
  double gate = gateOf(seconds, env);
  return render(lengthOf(seconds, env), [&](double t) {
    double depth = 0.007 * std::clamp((t - 0.2) / 0.25, 0.0, 1.0);
    double s = osc.sine(hz * (1.0 + depth * vib.sine(5.0)));
    double p = osc.phase();
    // Both overtones reuse the oscillator's phase, so they follow the vibrato. Whole multiples
    // also keep them continuous when the phase wraps from 1 to 0.
    double tone = s + 0.15 * std::sin(kTwoPi * 2.0 * p) + 0.05 * std::sin(kTwoPi * 3.0 * p);
    double puff = air.bandpass(breath.white(), hz * 2.0, 2.0) * 0.12;
    return env.at(t, gate) * (tone + puff);
  });
}

Samples pluckNote(double note, double seconds, std::uint64_t seed) {
  Samples s = pluck(noteHz(note), seconds + 0.25, seed, 0.5);
  Svf filter;
  // One filter runs through the samples in order, carrying its state from each to the next.
  for (float& v : s) v = static_cast<float>(filter.lowpass(v, 4500.0, 0.7));
  return s;
}

Samples marimbaNote(double note) {
  double hz = noteHz(note);
  Noise noise(static_cast<std::uint64_t>(note * 13));
  Svf knock;
  Samples out = render(0.5, [&](double t) {
    double strike = std::min(1.0, t / 0.0015);
    double body = std::sin(kTwoPi * hz * t) * expDecay(t, 0.16);
    double overtone = 0.35 * std::sin(kTwoPi * hz * 3.93 * t) * expDecay(t, 0.03);
    double mallet = 0.25 * knock.bandpass(noise.white(), hz * 2.0, 2.0) * expDecay(t, 0.006);
    return strike * (body + overtone + mallet);
  });
  // The body is still at about 4% after 0.5 s (e^(-0.5/0.16)), so the cut end needs a fade; the
  // strike ramp already covers the start.
  fadeEdges(out, 0.0, 0.03);
  return out;
}

Samples keysNote(double note, double seconds) {
  double hz = noteHz(note);
  Adsr env{0.004, 0.6, 0.4, 0.3};
  double gate = gateOf(seconds, env);
  Osc modulator;
  Osc tine;
  double phase = 0.0;
  return render(lengthOf(seconds, env), [&](double t) {
    // The modulation depth starts at 1.6 and falls to about 0.59 by 0.35 s, so the note begins
    // bright and mellows.
    double m = modulator.sine(hz) * 1.6 * expDecay(t, 0.35);
    phase += hz / kSampleRate;
    phase -= std::floor(phase);
    double ding = 0.15 * tine.sine(hz * 14.0) * expDecay(t, 0.02);
    return env.at(t, gate) * (std::sin(kTwoPi * phase + m) + ding);
  });
}

Samples bellNote(double note) { return chime(noteHz(note), 1.2, 0.45); }

Samples bassNote(double note, double seconds, double punch) {
  Osc saw;
  Osc sub;
  Svf filter;
  double hz = noteHz(note);
  Adsr env{0.004, 0.12, 0.75, 0.06};
  double gate = gateOf(seconds, env);
  return render(lengthOf(seconds, env), [&](double t) {
    // With punch 0.7 the cutoff falls from 9 times the note frequency towards 2 times; punch 0
    // holds it at 2.
    double cutoff = hz * (2.0 + 10.0 * punch * expDecay(t, 0.07));
    double x = 0.55 * filter.lowpass(saw.saw(hz), cutoff, 1.1) + 0.6 * sub.sine(hz);
    return env.at(t, gate) * x;
  });
}

Samples padNote(double note, double seconds) {
  double hz = noteHz(note);
  // Staggered start phases keep the three saws from jumping together at the note's onset.
  Osc a(0.0), b(0.33), c(0.71);
  Osc lfo;
  Svf filter;
  Adsr env{0.35, 0.4, 0.8, 0.7};
  double gate = gateOf(seconds, env);
  return render(lengthOf(seconds, env), [&](double t) {
    double x = (a.saw(hz * 0.996) + b.saw(hz) + c.saw(hz * 1.005)) / 3.0;
    double cutoff = 900.0 + 400.0 * lfo.sine(0.3);
    return env.at(t, gate) * filter.lowpass(x, cutoff, 0.7);
  });
}

Samples kickDrum() {
  Osc osc;
  Samples out = render(0.35, [&](double t) {
    // Pitch drops from 155 Hz towards 45 Hz. The oscillator accumulates phase, which keeps the
    // wave continuous during the sweep.
    double hz = 45.0 + 110.0 * expDecay(t, 0.03);
    double click = std::sin(kTwoPi * 1800.0 * t) * expDecay(t, 0.002) * 0.3;
    return std::min(1.0, t / 0.001) * (softClip(1.6 * osc.sine(hz)) * expDecay(t, 0.12) + click);
  });
  fadeEdges(out, 0.0, 0.03);
  return out;
}

Samples snareDrum(std::uint64_t seed) {
  Noise noise(seed);
  Svf filter;
  Osc tone;
  Samples out = render(0.25, [&](double t) {
    double body = tone.sine(190.0 - 30.0 * std::min(1.0, t / 0.05)) * expDecay(t, 0.03);
    double rattle = filter.bandpass(noise.white(), 3500.0, 0.7) * expDecay(t, 0.06);
    return std::min(1.0, t / 0.001) * (0.6 * body + 0.9 * rattle);
  });
  fadeEdges(out, 0.0, 0.03);
  return out;
}

Samples clapDrum(std::uint64_t seed) {
  Noise noise(seed);
  Svf filter;
  Samples out = render(0.3, [&](double t) {
    double env = 0.0;
    // Taking the maximum rather than the sum keeps overlapping bursts from exceeding 1.
    for (double start : {0.0, 0.011, 0.022}) env = std::max(env, t >= start ? expDecay(t - start, 0.006) : 0.0);
    env = std::max(env, t >= 0.03 ? 0.5 * expDecay(t - 0.03, 0.07) : 0.0);
    return env * filter.bandpass(noise.white(), 1400.0, 1.2) * 1.5;
  });
  fadeEdges(out, 0.0, 0.03);
  return out;
}

Samples hiHat(std::uint64_t seed, bool open) {
  Noise noise(seed);
  Svf filter;
  double tau = open ? 0.12 : 0.025;
  Samples out = render(open ? 0.45 : 0.12, [&](double t) {
    return std::min(1.0, t / 0.0005) * filter.highpass(noise.white(), 7500.0, 0.8) * expDecay(t, tau);
  });
  fadeEdges(out, 0.0, 0.03);
  return out;
}

Samples shaker(std::uint64_t seed) {
  Noise noise(seed);
  Svf filter;
  Samples out = render(0.09, [&](double t) {
    // The decay pulls the half-sine's peak forward from 45 ms to about 23 ms.
    double env = std::sin(kPi * std::min(1.0, t / 0.09)) * expDecay(t, 0.03);
    return env * filter.bandpass(noise.white(), 6000.0, 1.0);
  });
  fadeEdges(out, 0.0, 0.03);
  return out;
}

}  // namespace synth
