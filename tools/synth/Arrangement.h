#pragma once
// A looping piece of music laid out on a beat grid and mixed to stereo.
#include <string>
#include <vector>

#include "Dsp.h"

namespace synth {

// One note of a written line: a MIDI note (or a rest) and its length in beats.
struct NoteEvent {
  double note;  // < 0 is a rest
  double beats;
};

// Parses a line such as "E5:0.5 G5:0.5 -:1 C#6:2" into notes; names run C..B with # or b.
std::vector<NoteEvent> parseLine(const std::string& text);

// MIDI notes of a chord named like "C", "Am", "G7", "Bb", "F#m", rooted in the octave of baseNote.
std::vector<int> chordNotes(const std::string& name, int baseNote);

// A loop of whole bars in 4/4. Notes that ring past the end wrap round to the start, and the
// echo and reverb run on the loop as a circle, so the last sample leads straight into the first.
class Arrangement {
 public:
  Arrangement(double bpm, int bars);

  // Length of one beat in seconds.
  double beatSeconds() const { return 60.0 / bpm_; }
  // Total beats in the loop.
  double beats() const { return 4.0 * bars_; }
  int bars() const { return bars_; }

  // Places a mono clip at a beat, with gain, pan (-1 left .. 1 right) and a send to the echo/reverb.
  void place(const Samples& clip, double beat, double gain, double pan, double send);

  // Mixes the loop: reverb and ping-pong echo (delay in beats) from the send bus, then
  // levels it so the peak sits at peakDb dBFS.
  Stereo mixdown(double roomSize, double reverbWet, double echoBeats, double echoFeedback, double peakDb) const;

 private:
  double bpm_;
  int bars_;
  int length_;
  Stereo dry_;
  Samples send_;
};

}  // namespace synth
