#pragma once
// Writing helpers for music: melodic lines, chord parts and step patterns on an arrangement.
#include <functional>
#include <string>
#include <vector>

#include "Arrangement.h"

namespace synth {

// Makes one note: MIDI note and held length in seconds.
using NoteVoice = std::function<Samples(double note, double seconds)>;

// Makes one drum hit; variant picks one of a few slightly different takes.
using HitVoice = std::function<Samples(int variant)>;

// How a part sits in the mix.
struct Placement {
  double gain = 1.0;
  double pan = 0.0;
  double send = 0.2;
};

// Plays a written line from startBeat; notes are held for legato × their length. Returns the end beat.
double playLine(Arrangement& song, const std::string& line, double startBeat, const NoteVoice& voice,
                const Placement& mix, double legato = 0.9);

// Splits a list of names such as chord symbols on spaces.
std::vector<std::string> words(const std::string& text);

// Plays a 16-step pattern ('x' full, 'o' soft, '.' silent) in every bar from fromBar up to toBar.
void playSteps(Arrangement& song, const std::string& steps, int fromBar, int toBar, const HitVoice& voice,
               const Placement& mix);

}  // namespace synth
