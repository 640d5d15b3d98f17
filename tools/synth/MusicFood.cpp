// Food levels theme: bouncing marimba, plucked bass, little bells and a shaker.
#include "Instruments.h"
#include "Music.h"
#include "Parts.h"

namespace synth {

Stereo foodLevelsTheme() {
  Arrangement song(108.0, 8);
  const auto chords = words("F Dm Bb C F Dm Gm C7");

  // Eight bars of 4 beats. The echo below cuts this text at its first F6, which opens bar five;
  // adding an F6 earlier would move that cut and break the echo's timing.
  const std::string melody =
      "A5:0.5 C6:0.5 A5:0.5 F5:0.5 G5:0.5 A5:0.5 -:1 "
      "F5:0.5 A5:0.5 D6:0.5 A5:0.5 F5:1 -:1 "
      "D6:0.5 C6:0.5 Bb5:0.5 A5:0.5 Bb5:0.5 D6:0.5 -:1 "
      "C6:0.5 E6:0.5 G6:0.5 E6:0.5 C6:1 -:1 "
      "F6:0.5 C6:0.5 A5:0.5 C6:0.5 F6:0.5 -:0.5 E6:0.5 F6:0.5 "
      "D6:0.5 A5:0.5 F5:0.5 A5:0.5 D6:1 -:1 "
      "Bb5:0.5 D6:0.5 G5:0.5 Bb5:0.5 C6:0.5 Bb5:0.5 A5:0.5 G5:0.5 "
      "E5:0.5 G5:0.5 C6:0.5 Bb5:0.5 A5:0.5 G5:0.5 -:1";
  // The mallet voice has a fixed length, so the written durations only space the notes.
  playLine(song, melody, 0.0, [](double note, double) { return marimbaNote(note); }, {0.42, 0.15, 0.3});
  // Echo of the tune an octave lower, a beat behind, in the second half.
  playLine(song, "-:16 " + melody.substr(melody.find("F6")), 1.0, [](double note, double) {
    // The 16-beat rest plus the 1.0 start offset puts the echo's first note at beat 17, one beat
    // after the tune plays it at 16.
    return marimbaNote(note - 12);
  }, {0.16, -0.45, 0.3});

  // Each rest and note pair fills one bar, so the bells fall on its third beat.
  const std::string bells = "-:2 A6:2 -:2 F6:2 -:2 D6:2 -:2 E6:2 -:2 C7:2 -:2 A6:2 -:2 Bb6:2 -:2 G6:2";
  playLine(song, bells, 0.0, [](double note, double) { return bellNote(note); }, {0.09, 0.5, 0.6});

  for (int bar = 0; bar < song.bars(); ++bar) {
    const std::vector<int> chord = chordNotes(chords[bar], 57);
    const int root = chordNotes(chords[bar], 38)[0];
    for (int note : chord) song.place(keysNote(note, 3.6 * song.beatSeconds()), 4.0 * bar, 0.045, -0.2, 0.5);
    const double bassBeats[] = {0.0, 1.5, 2.0, 3.0, 3.5};
    // Semitones above the root (root, fifth, octave), paired by index with bassBeats; both arrays
    // need five entries.
    const int bassSteps[] = {0, 7, 12, 0, 7};
    for (int i = 0; i < 5; ++i)
      song.place(pluckNote(root + bassSteps[i], 0.25, 600 + bar * 5 + i), 4.0 * bar + bassBeats[i], 0.5, 0.0, 0.05);
    // Doubles the plucked bass on the same beats an octave lower.
    for (int i = 0; i < 5; ++i)
      song.place(bassNote(root + bassSteps[i] - 12, 0.3 * song.beatSeconds(), 0.2), 4.0 * bar + bassBeats[i], 0.22,
                 0.0, 0.0);
  }

  playSteps(song, "x.......x.....o.", 0, 8, [](int) { return kickDrum(); }, {0.4, 0.0, 0.0});
  playSteps(song, "....x.......x...", 0, 8, [](int v) { return clapDrum(400 + v); }, {0.2, -0.1, 0.3});
  playSteps(song, "xoxoxoxoxoxoxoxo", 0, 8, [](int v) { return shaker(410 + v); }, {0.14, 0.35, 0.05});
  return song.mixdown(0.5, 0.55, 0.5, 0.25, -4.0);
}

}  // namespace synth
