// Sounds of the board: the launcher, balls meeting, popping, falling and the special balls.
#include <cmath>

#include "SoundBank.h"
#include "Voices.h"

namespace synth {

namespace {

// Soft click: a tiny damped wooden tick with a breath of noise.
Samples newtap() {
  Noise noise(11);
  Svf body;
  Osc tone;
  return render(0.07, [&](double t) {
    double click = body.bandpass(noise.white(), 2400.0, 3.0) * expDecay(t, 0.004);
    double knock = tone.sine(1250.0 - 500.0 * std::min(1.0, t / 0.02)) * expDecay(t, 0.012);
    return 0.6 * click + 0.5 * knock;
  });
}

// Shot: an airy whoosh rising out of the launcher under a bright pluck.
Samples newshoot() {
  Samples whoosh = noiseSweep(0.28, 700.0, 4200.0, 1.4, 21, Adsr{0.04, 0.08, 0.5, 0.16});
  Samples string = pluck(noteHz(79), 0.3, 22, 0.3);
  Samples zip = sineGlide(0.12, 500.0, 1400.0, Adsr{0.003, 0.05, 0.3, 0.06});
  return sequence({{0.0, scaled(whoosh, 1.6)}, {0.0, scaled(string, 0.45)}, {0.0, scaled(zip, 0.35)}});
}

// Cluster cleared: a bubbly pop followed by a bright major chord.
Samples newclear() {
  Samples pop = sineGlide(0.06, 1400.0, 380.0, Adsr{0.001, 0.03, 0.2, 0.02});
  Samples chord = sequence({{0.015, chime(noteHz(84), 0.55, 0.6)},
                            {0.03, chime(noteHz(88), 0.55, 0.5)},
                            {0.045, chime(noteHz(91), 0.55, 0.5)}});
  Samples mix = sequence({{0.0, scaled(pop, 0.9)}, {0.0, scaled(chord, 0.55)}});
  return withRoom(mix, 0.5, 0.35, 0.2);
}

// Ball dropping off the board: a descending slide with a little wobble.
Samples newfall() {
  Osc osc;
  Osc wobble;
  Svf filter;
  const double length = 0.55;
  Adsr env{0.01, 0.1, 0.8, 0.18};
  return render(length, [&](double t) {
    double u = t / length;
    double hz = 980.0 * std::pow(220.0 / 980.0, u) * (1.0 + 0.02 * wobble.sine(11.0));
    double x = 0.7 * osc.triangle(hz) + 0.3 * std::sin(kTwoPi * osc.phase() * 2.0);
    return env.at(t, length - env.release) * filter.lowpass(x, 3500.0, 0.7);
  });
}

// Ball landing in a pot: soft round thud.
Samples newground() {
  Osc osc;
  Noise noise(41);
  OnePole lp;
  return render(0.26, [&](double t) {
    double hz = 130.0 * std::pow(48.0 / 130.0, std::min(1.0, t / 0.12));
    double thump = osc.sine(hz) * expDecay(t, 0.06);
    double dust = lp.lowpass(noise.white(), 500.0) * expDecay(t, 0.02);
    return std::min(1.0, t / 0.003) * (thump + 1.5 * dust);
  });
}

// Ball knocking against the board: a hollow wooden knock.
Samples newhit() {
  Noise noise(51);
  Svf resonator;
  Osc body;
  return render(0.14, [&](double t) {
    double excite = noise.white() * expDecay(t, 0.002);
    double ring = resonator.bandpass(excite, 880.0, 12.0) * 3.0;
    double low = body.sine(210.0) * expDecay(t, 0.025);
    return std::min(1.0, t / 0.001) * (ring * expDecay(t, 0.05) + 0.6 * low);
  });
}

// Frozen ball breaking: brittle crackle over glassy inharmonic ringing.
Samples newice() {
  Noise noise(61);
  Noise crackle(62);
  Svf high;
  const double partials[] = {3150.0, 4730.0, 6310.0, 7940.0, 9870.0};
  return render(0.5, [&](double t) {
    double shards = 0.0;
    if (t < 0.18 && crackle.unit() < 0.02 * expDecay(t, 0.06) + 0.002) shards = crackle.white() * 2.0;
    double hiss = high.highpass(noise.white() + shards, 3500.0, 0.8) * expDecay(t, 0.05);
    double glass = 0.0;
    for (int i = 0; i < 5; ++i)
      glass += std::sin(kTwoPi * partials[i] * t + i) * expDecay(t, 0.09 + 0.03 * i) / (1.0 + i * 0.5);
    return 0.7 * hiss + 0.22 * glass * std::min(1.0, t / 0.002);
  });
}

// Bomb: a deep boom with a burst of rumbling noise.
Samples newbomb() {
  Osc osc;
  Noise noise(71);
  Svf rumble;
  return render(1.15, [&](double t) {
    double hz = 140.0 * std::pow(32.0 / 140.0, std::min(1.0, t / 0.35));
    double boom = osc.sine(hz) * expDecay(t, 0.28);
    double cutoff = 200.0 + 5200.0 * expDecay(t, 0.09);
    double blast = rumble.lowpass(noise.white(), cutoff, 0.9) * expDecay(t, 0.32);
    double attack = std::min(1.0, t / 0.004);
    return attack * softClip(1.8 * boom + 1.4 * blast);
  });
}

// Line ball: a laser zip sweeping down with a buzzy edge.
Samples newline() {
  Osc carrier;
  Osc buzz;
  Svf filter;
  const double length = 0.3;
  Adsr env{0.004, 0.08, 0.6, 0.14};
  Samples zap = render(length, [&](double t) {
    double hz = 2600.0 * std::pow(260.0 / 2600.0, std::pow(t / length, 0.6));
    double x = carrier.pulse(hz, 0.3 + 0.15 * buzz.sine(40.0));
    return env.at(t, length - env.release) * filter.lowpass(x, 6000.0, 1.2);
  });
  return withEcho(zap, 0.07, 0.35, 2);
}

// Power going up: a rising sweep with a sparkle of noise.
Samples newup() {
  Osc osc;
  Osc vib;
  Noise noise(91);
  Svf air;
  const double length = 0.5;
  Adsr env{0.02, 0.1, 0.8, 0.15};
  return render(length, [&](double t) {
    double u = t / length;
    double hz = 330.0 * std::pow(1560.0 / 330.0, u * u) * (1.0 + 0.015 * vib.sine(14.0));
    double tone = osc.triangle(hz);
    double sizzle = air.bandpass(noise.white(), hz * 3.0, 2.0);
    return env.at(t, length - env.release) * (0.8 * tone + 0.35 * sizzle);
  });
}

// Colour ball: a shimmering arpeggio of bells with a tremolo.
Samples newcolor() {
  const int notes[] = {84, 88, 91, 96, 100, 103};
  Samples arp;
  for (int i = 0; i < 6; ++i) mixInto(arp, chime(noteHz(notes[i]), 0.4, 0.5), toSamples(0.045 * i), 0.5);
  Osc tremolo;
  for (float& s : arp) s = static_cast<float>(s * (0.75 + 0.25 * tremolo.sine(18.0)));
  return withRoom(arp, 0.6, 0.4, 0.25);
}

// Animal freed: a cute two-part squeak.
Samples newanimal() {
  auto squeak = [](double length, double low, double high) {
    Osc osc;
    Osc vib;
    return render(length, [=](double t) mutable {
      double u = t / length;
      double bend = std::sin(kPi * u);
      double hz = (low + (high - low) * bend) * (1.0 + 0.03 * vib.sine(24.0));
      double env = std::sin(kPi * u);
      return env * (osc.sine(hz) + 0.2 * std::sin(kTwoPi * osc.phase() * 2.0));
    });
  };
  return sequence({{0.0, squeak(0.11, 900.0, 1700.0)}, {0.13, squeak(0.14, 1100.0, 2000.0)}});
}

// Food eaten: a few crunchy bites of filtered noise grains.
Samples newfood() {
  Samples out;
  Noise jitter(101);
  for (int bite = 0; bite < 3; ++bite) {
    Noise noise(110 + bite);
    Svf filter;
    double start = 0.09 * bite + 0.01 * jitter.unit();
    double centre = 1800.0 - 350.0 * bite;
    Samples grain = render(0.08, [&](double t) {
      double grit = noise.unit() < 0.3 ? noise.white() * 2.0 : noise.white() * 0.4;
      return filter.bandpass(grit, centre, 1.6) * expDecay(t, 0.022) * std::min(1.0, t / 0.002);
    });
    mixInto(out, grain, toSamples(start), 1.0 - 0.15 * bite);
  }
  return out;
}

// Boss stirring: a low FM growl with a rough tremolo.
Samples newboss() {
  Osc carrier;
  Osc modulator;
  Osc rough;
  Svf filter;
  const double length = 1.1;
  Adsr env{0.08, 0.3, 0.7, 0.35};
  double phase = 0.0;
  return render(length, [&](double t) {
    double hz = 72.0 * (1.0 + 0.08 * std::sin(kTwoPi * 1.3 * t));
    double index = 2.5 + 2.0 * std::sin(kPi * t / length);
    double m = modulator.sine(hz * 1.5) * index;
    phase += hz / kSampleRate;
    double x = std::sin(kTwoPi * phase + m);
    double growl = 0.6 + 0.4 * rough.sine(27.0);
    return env.at(t, length - env.release) * growl * filter.lowpass(softClip(1.5 * x), 900.0, 1.1);
  });
}

// More balls added: a quick happy two-note blip.
Samples newadd() {
  auto blip = [](double hz) {
    Osc osc;
    return render(0.1, [=](double t) mutable {
      return Adsr{0.003, 0.04, 0.5, 0.05}.at(t, 0.05) * (osc.sine(hz) + 0.25 * osc.triangle(hz * 2.0));
    });
  };
  return sequence({{0.0, blip(noteHz(76))}, {0.07, blip(noteHz(83))}});
}

// Launcher balls swapped: a quick flip, up then down.
Samples newswitch() {
  Osc osc;
  Noise noise(161);
  Svf flutter;
  const double length = 0.14;
  return render(length, [&](double t) {
    double u = t / length;
    double hz = u < 0.45 ? 700.0 + 900.0 * (u / 0.45) : 1600.0 - 500.0 * ((u - 0.45) / 0.55);
    double env = std::sin(kPi * u);
    double air = flutter.bandpass(noise.white(), 3000.0, 1.0) * (0.5 + 0.5 * std::sin(kTwoPi * 60.0 * t));
    return env * (0.7 * osc.sine(hz) + 0.3 * air);
  });
}

}  // namespace

void addBoardClips(std::vector<Clip>& clips) {
  clips.insert(clips.end(), {{"newtap", newtap},       {"newshoot", newshoot}, {"newclear", newclear},
                             {"newfall", newfall},     {"newground", newground}, {"newhit", newhit},
                             {"newice", newice},       {"newbomb", newbomb},   {"newline", newline},
                             {"newup", newup},         {"newcolor", newcolor}, {"newanimal", newanimal},
                             {"newfood", newfood},     {"newboss", newboss},   {"newadd", newadd},
                             {"newswitch", newswitch}});
}

}  // namespace synth
