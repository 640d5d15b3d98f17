// Sounds of menus, dialogs, rewards and level results.
#include <cmath>

#include "SoundBank.h"
#include "Voices.h"

namespace synth {

namespace {

// Brass-like note: saw through a low-pass that opens with the attack.
Samples brass(double note, double length, double brightness) {
  Osc a;
  Osc b(0.37);
  Svf filter;
  double hz = noteHz(note);
  Adsr env{0.02, 0.12, 0.75, 0.12};
  double gate = std::max(0.0, length - env.release);
  return render(length, [&](double t) {
    double level = env.at(t, gate);
    double x = 0.5 * (a.saw(hz) + b.saw(hz * 1.004));
    return level * filter.lowpass(x, hz * (1.5 + brightness * 5.0 * level), 0.8);
  });
}

// Clean beep: a soft square tone with a rounded envelope.
Samples beep(double hz, double length) {
  Osc osc;
  Svf filter;
  Adsr env{0.005, 0.03, 0.8, 0.04};
  double gate = std::max(0.0, length - env.release);
  return render(length, [&](double t) { return env.at(t, gate) * filter.lowpass(osc.pulse(hz, 0.5), 2800.0, 0.7); });
}

// Rising three-note chime; each star starts higher.
Samples starChime(int root) {
  Samples out = sequence({{0.0, chime(noteHz(root), 0.35, 0.6)},
                          {0.09, chime(noteHz(root + 4), 0.35, 0.6)},
                          {0.18, chime(noteHz(root + 7), 0.6, 0.7)}});
  return withRoom(out, 0.6, 0.35, 0.25);
}

Samples newstar1() { return starChime(79); }
Samples newstar2() { return starChime(84); }
Samples newstar3() {
  Samples out = starChime(88);
  mixInto(out, chime(noteHz(100), 0.5, 0.5), toSamples(0.27), 0.35);
  return out;
}

// Level won: a short rising fanfare ending on a held major chord.
Samples newwin() {
  Samples out = sequence({{0.0, brass(67, 0.13, 0.7)}, {0.12, brass(72, 0.13, 0.7)}, {0.24, brass(76, 0.13, 0.7)}});
  for (int note : {72, 76, 79, 84}) mixInto(out, brass(note, 0.6, 0.9), toSamples(0.36), 0.45);
  mixInto(out, chime(noteHz(96), 0.6, 0.5), toSamples(0.36), 0.25);
  return withRoom(out, 0.55, 0.3, 0.2);
}

// Level lost: a sad sinking phrase, the last note wavering down.
Samples newfail() {
  Samples out;
  const double notes[] = {67, 66, 65};
  for (int i = 0; i < 3; ++i) mixInto(out, brass(notes[i], 0.21, 0.3), toSamples(0.22 * i), 0.8);
  Osc osc;
  Osc vib;
  Svf filter;
  const double length = 0.5;
  Adsr env{0.02, 0.1, 0.8, 0.3};
  Samples last = render(length, [&](double t) {
    double hz = noteHz(64 - 1.0 * t / length) * (1.0 + 0.012 * vib.sine(5.5));
    return env.at(t, length - env.release) * filter.lowpass(osc.saw(hz), 900.0, 0.8);
  });
  mixInto(out, last, toSamples(0.66), 0.8);
  return withRoom(out, 0.5, 0.25, 0.04);
}

// Coin: the classic two-step ding.
Samples newcoin() {
  auto ding = [](double hz, double length) {
    Osc osc;
    Svf soften;
    Samples out = render(length, [=](double t) mutable {
      double tone = soften.lowpass(osc.pulse(hz, 0.5), 6000.0, 0.7) * 0.35 + std::sin(kTwoPi * hz * t);
      return expDecay(t, length * 0.35) * std::min(1.0, t / 0.001) * tone;
    });
    fadeEdges(out, 0.0, 0.02);
    return out;
  };
  return sequence({{0.0, ding(noteHz(83), 0.09)}, {0.075, ding(noteHz(88), 0.4)}});
}

// Countdown tick: a crisp short tick.
Samples newcount() {
  Noise noise(201);
  Svf filter;
  return render(0.06, [&](double t) {
    double click = filter.bandpass(noise.white(), 4200.0, 4.0) * expDecay(t, 0.003);
    double tone = std::sin(kTwoPi * 1800.0 * t) * expDecay(t, 0.01);
    return 0.7 * click + 0.5 * tone;
  });
}

// Ten moves left: a warning double beep.
Samples newtenleft() { return sequence({{0.0, beep(988.0, 0.12)}, {0.18, beep(988.0, 0.14)}}); }

// Ready... go: a lower held tone, then a brighter higher one.
Samples newreadygo() {
  Samples ready = beep(noteHz(81), 0.28);
  Samples go = sequence({{0.0, beep(noteHz(88), 0.42)}, {0.0, scaled(chime(noteHz(100), 0.42, 0.3), 0.5)}});
  return withRoom(sequence({{0.0, ready}, {0.55, go}}), 0.4, 0.2, 0.15);
}

// Swoosh of a panel sliding in (rising) or away (falling).
Samples swoosh(double from, double to, std::uint64_t seed) {
  Samples air = noiseSweep(0.3, from, to, 1.1, seed, Adsr{0.08, 0.05, 0.8, 0.15});
  Samples tone = sineGlide(0.25, from * 0.5, to * 0.5, Adsr{0.06, 0.05, 0.6, 0.12});
  return sequence({{0.0, scaled(air, 2.0)}, {0.0, scaled(tone, 0.15)}});
}

Samples newpopupin() { return swoosh(400.0, 4000.0, 211); }
Samples newpopupout() { return swoosh(4000.0, 400.0, 212); }

// New best score: a celebratory arpeggio up two octaves with a sparkle on top.
Samples newrecord() {
  const int notes[] = {72, 76, 79, 84, 88, 91, 96};
  Samples out;
  for (int i = 0; i < 7; ++i) {
    mixInto(out, pluck(noteHz(notes[i]), 0.45, 220 + i, 0.6), toSamples(0.065 * i), 0.5);
    mixInto(out, chime(noteHz(notes[i] + 12), 0.4, 0.4), toSamples(0.065 * i), 0.25);
  }
  for (int note : {84, 88, 91}) mixInto(out, chime(noteHz(note), 0.5, 0.6), toSamples(0.5), 0.35);
  return withRoom(out, 0.6, 0.35, 0.18);
}

// Level unlocked: a magic sparkle of random high pings over a rising shimmer.
Samples newunlocklevel() {
  Samples out = scaled(noiseSweep(0.9, 2500.0, 9000.0, 4.0, 231, Adsr{0.2, 0.2, 0.6, 0.4}), 0.15);
  Noise pick(232);
  const int scale[] = {84, 86, 88, 91, 93, 96, 98, 100, 103};
  for (int i = 0; i < 12; ++i) {
    int note = scale[(i + static_cast<int>(pick.unit() * 3)) % 9];
    mixInto(out, chime(noteHz(note), 0.3, 0.4), toSamples(0.06 * i + 0.02 * pick.unit()), 0.3);
  }
  return withRoom(out, 0.7, 0.45, 0.2);
}

// Booster switched on: a quick rising square arpeggio.
Samples newboostup() {
  Samples out;
  const int notes[] = {67, 71, 74, 79, 83, 86};
  for (int i = 0; i < 6; ++i) mixInto(out, beep(noteHz(notes[i]), 0.09), toSamples(0.05 * i), 0.6);
  mixInto(out, sineGlide(0.35, 400.0, 1600.0, Adsr{0.05, 0.1, 0.6, 0.1}), 0, 0.3);
  return withEcho(out, 0.09, 0.3, 2);
}

// Booster wearing off: a falling sweep closing down.
Samples newboostdown() {
  Osc osc;
  Svf filter;
  const double length = 0.55;
  Adsr env{0.01, 0.1, 0.8, 0.2};
  return render(length, [&](double t) {
    double u = t / length;
    double hz = 880.0 * std::pow(0.25, u);
    double cutoff = 5000.0 * std::pow(0.1, u);
    return env.at(t, length - env.release) * filter.lowpass(osc.saw(hz), cutoff, 1.5);
  });
}

// Booster reward: a bright "ta-da" with sparkle.
Samples newboostreward() {
  Samples out = sequence({{0.0, brass(74, 0.14, 0.8)}, {0.13, brass(79, 0.5, 0.9)}, {0.13, brass(83, 0.5, 0.9)}});
  for (int i = 0; i < 5; ++i) mixInto(out, chime(noteHz(91 + 2 * i), 0.3, 0.4), toSamples(0.15 + 0.05 * i), 0.2);
  return withRoom(out, 0.55, 0.3, 0.2);
}

}  // namespace

void addInterfaceClips(std::vector<Clip>& clips) {
  clips.insert(clips.end(), {{"newstar1", newstar1},       {"newstar2", newstar2},     {"newstar3", newstar3},
                             {"newwin", newwin},           {"newfail", newfail},       {"newcoin", newcoin},
                             {"newcount", newcount},       {"newtenleft", newtenleft}, {"newreadygo", newreadygo},
                             {"newpopupin", newpopupin},   {"newpopupout", newpopupout}, {"newrecord", newrecord},
                             {"newunlocklevel", newunlocklevel}, {"newboostup", newboostup},
                             {"newboostdown", newboostdown}, {"newboostreward", newboostreward}});
}

}  // namespace synth
