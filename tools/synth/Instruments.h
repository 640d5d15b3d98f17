#pragma once
// Note voices for the music loops. Each returns one note, tail included, as mono samples.
#include <cstdint>

#include "Dsp.h"

namespace synth {

// Soft pulse lead with delayed vibrato.
Samples leadNote(double note, double seconds);

// Round flute-like sine lead with breath and vibrato.
Samples fluteNote(double note, double seconds);

// Plucked string note.
Samples pluckNote(double note, double seconds, std::uint64_t seed);

// Wooden mallet note (marimba-like), short and bright.
Samples marimbaNote(double note);

// Electric-piano style FM chord tone.
Samples keysNote(double note, double seconds);

// Bell with a long shimmering tail.
Samples bellNote(double note);

// Bass: saw and sub sine under a closing filter; punch 0..1 sets the pluck of the filter.
Samples bassNote(double note, double seconds, double punch);

// Warm pad of detuned saws with a slow swell.
Samples padNote(double note, double seconds);

// Kick drum.
Samples kickDrum();

// Snare: tone plus band-passed noise.
Samples snareDrum(std::uint64_t seed);

// Hand clap: a few quick noise bursts.
Samples clapDrum(std::uint64_t seed);

// Closed hi-hat; open makes it ring longer.
Samples hiHat(std::uint64_t seed, bool open);

// Shaker grain.
Samples shaker(std::uint64_t seed);

}  // namespace synth
