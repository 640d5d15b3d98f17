// Boss levels theme: driving minor-key eighths, a plucked ostinato and a pulse lead over four-on-the-floor.
#include "Instruments.h"
#include "Music.h"
#include "Parts.h"

namespace synth {

Stereo bossLevelsTheme() {
  Arrangement song(140.0, 16);
  // One chord name per bar: the loop below indexes this list by bar, so it needs as many entries
  // as the arrangement has bars.
  const auto chords = words("Am Am F F G G E E Am Am F F G G E E");

  // The durations add up to 32 beats, or 8 bars, so the high line can enter at beat 32 as this one
  // ends.
  const std::string low =
      "A4:3 G4:1 E4:4 F4:3 E4:1 C4:4 D4:3 E4:1 G4:4 G#4:3 A4:1 B4:4";
  playLine(song, low, 0.0, leadNote, {0.2, -0.2, 0.3}, 0.95);
  const std::string high =
      "A5:1.5 C6:0.5 B5:1 A5:1 E5:3 -:1 "
      "F5:1.5 A5:0.5 C6:1 B5:1 A5:3 -:1 "
      "G5:1.5 B5:0.5 D6:1 C6:1 B5:3 -:1 "
      "G#5:1.5 B5:0.5 E6:1 D6:1 B5:2 G#5:1 E5:1";
  playLine(song, high, 32.0, leadNote, {0.3, 0.1, 0.35}, 0.9);
  playLine(song, low, 32.0, leadNote, {0.12, -0.3, 0.3}, 0.95);

  for (int bar = 0; bar < song.bars(); ++bar) {
    const std::string& name = chords[bar];
    const std::vector<int> chord = chordNotes(name, 57);
    const int root = chordNotes(name, 33)[0];
    // Each chord lasts two bars, so one 8-beat pad on every even bar covers the pair.
    if (bar % 2 == 0)
      for (int note : chordNotes(name, 48))
        song.place(padNote(note, 8.0 * song.beatSeconds()), 4.0 * bar, 0.06, 0.0, 0.5);
    for (int i = 0; i < 8; ++i) {
      // The fourth and eighth notes of the bar jump up an octave.
      int note = root + (i % 4 == 3 ? 12 : 0);
      song.place(bassNote(note, 0.35 * song.beatSeconds(), 0.9), 4.0 * bar + 0.5 * i, 0.38, 0.0, 0.0);
    }
    const int order[] = {0, 2, 1, 2};
    for (int i = 0; i < 16; ++i) {
      // Steps 6 and 14 are raised an octave, which breaks up the repeating four-note figure.
      int note = chord[order[i % 4]] + (i % 8 == 6 ? 12 : 0);
      // The seed differs for every pluck: bar 0 uses 700 to 715 and bar 1 starts at 716.
      song.place(pluckNote(note, 0.15, 700 + bar * 16 + i), 4.0 * bar + 0.25 * i, i % 4 == 0 ? 0.12 : 0.08, 0.4,
                 0.25);
    }
  }

  playSteps(song, "x...x...x...x...", 0, 16, [](int) { return kickDrum(); }, {0.6, 0.0, 0.0});
  playSteps(song, "....x.......x...", 0, 16, [](int v) { return snareDrum(800 + v); }, {0.34, 0.0, 0.3});
  playSteps(song, "xoxoxoxoxoxoxoxo", 0, 16, [](int v) { return hiHat(810 + v, false); }, {0.12, -0.35, 0.05});
  playSteps(song, "..............x.", 3, 4, [](int v) { return hiHat(820 + v, true); }, {0.12, -0.35, 0.1});
  playSteps(song, "..............x.", 7, 8, [](int v) { return hiHat(830 + v, true); }, {0.12, -0.35, 0.1});
  // Four snare hits on the last sixteenths of the final bar lead back to the loop's start.
  playSteps(song, "............xxxx", 15, 16, [](int v) { return snareDrum(840 + v); }, {0.2, 0.1, 0.3});
  return song.mixdown(0.6, 0.55, 0.75, 0.3, -4.0);
}

}  // namespace synth
