/*
 * Turns written music into clips placed on an arrangement: text is split into timed notes or drum
 * steps, a caller-supplied voice renders the sound, and one Placement sets its mix.
 */
#include "Parts.h"

#include <map>
#include <sstream>
#include <stdexcept>

namespace synth {

double playLine(Arrangement& song, const std::string& line, double startBeat, const NoteVoice& voice,
                const Placement& mix, double legato) {
  double beat = startBeat;
  for (const NoteEvent& event : parseLine(line)) {
    // A negative note is a rest: nothing is placed, yet the beat still advances. Legato changes
    // only the held length, never the timing.
    if (event.note >= 0.0)
      song.place(voice(event.note, event.beats * legato * song.beatSeconds()), beat, mix.gain, mix.pan, mix.send);
    beat += event.beats;
  }
  return beat;
}

std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  std::string word;
  while (in >> word) out.push_back(word);
  return out;
}

void playSteps(Arrangement& song, const std::string& steps, int fromBar, int toBar, const HitVoice& voice,
               const Placement& mix) {
  if (steps.size() != 16) throw std::invalid_argument("a step pattern has 16 steps: " + steps);
  std::map<int, Samples> takes;
  int hit = 0;
  for (int bar = fromBar; bar < toBar; ++bar) {
    for (int step = 0; step < 16; ++step) {
      char c = steps[step];
      if (c == '.') continue;
      // Counts sounding steps only, so takes cycle 0, 1, 2, 3 across bars and each is rendered
      // once, on first use.
      int variant = hit++ % 4;
      auto it = takes.find(variant);
      if (it == takes.end()) it = takes.emplace(variant, voice(variant)).first;
      double gain = c == 'x' ? mix.gain : 0.45 * mix.gain;
      // Bar 2, step 6 lands on beat 9.5.
      song.place(it->second, 4.0 * bar + 0.25 * step, gain, mix.pan, mix.send);
    }
  }
}

}  // namespace synth
