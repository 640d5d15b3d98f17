// Menu theme: a flute tune over warm pads, a bell arpeggio and a soft pulse.
#include "Instruments.h"
#include "Music.h"
#include "Parts.h"

namespace synth {

Stereo menuTheme() {
  Arrangement song(92.0, 8);
  // One chord per bar, matching the eight 4-beat bars of the melody.
  const auto chords = words("G Em C D G Em Am D");

  const std::string melody =
      "B4:1.5 D5:0.5 G5:2 "
      "E5:1 D5:1 B4:2 "
      "C5:1.5 E5:0.5 G5:1 E5:1 "
      "F#5:3 -:1 "
      "G5:1.5 B5:0.5 A5:1 G5:1 "
      "E5:1 G5:1 B4:2 "
      "C5:1 E5:1 A5:1 G5:1 "
      "F#5:2 A4:1 D5:1";
  playLine(song, melody, 0.0, fluteNote, {0.3, -0.1, 0.45}, 0.92);

  for (int bar = 0; bar < song.bars(); ++bar) {
    const std::vector<int> chord = chordNotes(chords[bar], 55);
    const int root = chordNotes(chords[bar], 43)[0];
    // The pad's 0.7 s release runs past the bar line, so each chord fades out beneath the slow
    // attack of the next.
    for (int note : chord) song.place(padNote(note, 4.0 * song.beatSeconds()), 4.0 * bar, 0.08, 0.0, 0.6);
    song.place(bassNote(root, 1.8 * song.beatSeconds(), 0.15), 4.0 * bar, 0.35, 0.0, 0.05);
    // The fifth, seven semitones up, answers the root on the bar's third beat.
    song.place(bassNote(root + 7, 1.8 * song.beatSeconds(), 0.15), 4.0 * bar + 2.0, 0.3, 0.0, 0.05);
    const int order[] = {0, 1, 2, 1};
    for (int i = 0; i < 8; ++i) {
      // The arpeggio sits an octave above the pad chord, and its seventh note leaps one octave
      // more.
      int note = chord[order[i % 4]] + 12 + (i == 6 ? 12 : 0);
      song.place(pluckNote(note, 0.4, 900 + bar * 8 + i), 4.0 * bar + 0.5 * i, 0.1, 0.4, 0.5);
    }
    song.place(bellNote(chord[0] + 24), 4.0 * bar + 3.0, 0.05, -0.5, 0.7);
  }

  playSteps(song, "x.......x.......", 0, 8, [](int) { return kickDrum(); }, {0.25, 0.0, 0.0});
  // Shaker hits fall halfway between the beats, on steps 2, 6, 10 and 14.
  playSteps(song, "..o...o...o...o.", 0, 8, [](int v) { return shaker(950 + v); }, {0.1, 0.3, 0.1});
  return song.mixdown(0.7, 0.7, 0.75, 0.3, -5.0);
}

}  // namespace synth
