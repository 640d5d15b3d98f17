// Plain levels theme: a bright pulse lead over bouncing octave bass, claps and off-beat hats.
#include "Instruments.h"
#include "Music.h"
#include "Parts.h"

namespace synth {

Stereo plainLevelsTheme() {
  Arrangement song(120.0, 12);
  // Twelve chords for twelve bars; the bar loop indexes this list directly, so changing the length
  // means changing both.
  const auto chords = words("C G Am F C G F G Am F C G");

  // Each quoted row is one 4-beat bar, 48 beats in total, so the tune stays aligned with the
  // chords. Keep the row sums at 4 when editing.
  const std::string melody =
      "E5:0.5 G5:0.5 C6:1 B5:0.5 G5:0.5 E5:1 "
      "D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1 "
      "C5:0.5 E5:0.5 A5:1 G5:0.5 E5:0.5 C5:0.5 E5:0.5 "
      "F5:1.5 E5:0.5 D5:1 -:1 "
      "E5:0.5 G5:0.5 C6:1 D6:0.5 C6:0.5 G5:1 "
      "B5:0.5 A5:0.5 G5:1 D5:1 G5:1 "
      "A5:0.5 G5:0.5 F5:1 C6:1 A5:1 "
      "G5:2 -:1 D5:0.5 E5:0.5 "
      "C6:1 B5:0.5 A5:0.5 E5:1 A5:1 "
      "A5:0.5 C6:0.5 A5:0.5 F5:0.5 C5:1 F5:1 "
      "G5:0.5 E5:0.5 G5:0.5 C6:0.5 E6:1 D6:1 "
      "B5:1 G5:0.5 A5:0.5 B5:1 -:1";
  playLine(song, melody, 0.0, leadNote, {0.32, -0.1, 0.35}, 0.85);

  for (int bar = 0; bar < song.bars(); ++bar) {
    const std::vector<int> chord = chordNotes(chords[bar], 55);
    const int root = chordNotes(chords[bar], 36)[0];
    for (int note : chord) song.place(padNote(note, 4.0 * song.beatSeconds()), 4.0 * bar, 0.07, 0.0, 0.5);
    // Bouncy bass: root, fifth, octave.
    const double bassBeats[] = {0.0, 1.0, 1.5, 2.0, 3.0, 3.5};
    // Semitone steps paired by index with bassBeats: beat 1.5, for example, plays the octave.
    const int bassSteps[] = {0, 7, 12, 0, 7, 12};
    // Holding each note for 0.4 of a beat closes its gate before the next one, since the nearest
    // notes are half a beat apart.
    for (int i = 0; i < 6; ++i)
      song.place(bassNote(root + bassSteps[i], 0.4 * song.beatSeconds(), 0.7), 4.0 * bar + bassBeats[i], 0.42, 0.0,
                 0.02);
    // Off-beat key stabs.
    for (int beat = 0; beat < 4; ++beat)
      for (int note : chord)
        song.place(keysNote(note + 12, 0.18 * song.beatSeconds()), 4.0 * bar + beat + 0.5, 0.05, 0.3, 0.3);
    // Plucked arpeggio joins for the second half.
    if (bar >= 4) {
      // Indexed directly by i, so it needs all eight entries. The arpeggio plays from bar index 4
      // to 11, with seeds 532 to 595.
      const int order[] = {0, 1, 2, 1, 0, 2, 1, 2};
      for (int i = 0; i < 8; ++i)
        song.place(pluckNote(chord[order[i]] + 12, 0.3, 500 + bar * 8 + i), 4.0 * bar + 0.5 * i, 0.12, 0.45, 0.4);
    }
  }

  // Kicks land on beats 0, 1.5 and 2 of each bar, together with three of the bass notes.
  playSteps(song, "x.....x.x.......", 0, 12, [](int) { return kickDrum(); }, {0.55, 0.0, 0.0});
  playSteps(song, "....x.......x...", 0, 12, [](int v) { return clapDrum(300 + v); }, {0.3, 0.05, 0.25});
  playSteps(song, "..x...x...x...xo", 0, 12, [](int v) { return hiHat(310 + v, false); }, {0.18, -0.3, 0.05});
  playSteps(song, "o.o.o.o.o.o.o.o.", 0, 12, [](int v) { return shaker(320 + v); }, {0.1, 0.4, 0.05});
  return song.mixdown(0.55, 0.6, 0.75, 0.3, -4.0);
}

}  // namespace synth
