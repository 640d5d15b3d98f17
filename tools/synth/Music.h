#pragma once
// The game's music loops, one per kind of level plus the menus.
#include <string>
#include <vector>

#include "Dsp.h"

namespace synth {

// A named loop and the recipe that renders it.
struct MusicTrack {
  std::string name;
  Stereo (*make)();
};

// Plain levels: cheerful and bouncy, C major.
Stereo plainLevelsTheme();

// Food levels: playful and light, mallets in F major.
Stereo foodLevelsTheme();

// Boss levels: tense and driving, A minor.
Stereo bossLevelsTheme();

// Menus and the map: calm and warm, G major.
Stereo menuTheme();

// Every loop in the order the game numbers them (bgm_0, bgm_1, bgm_2), then the menu loop.
std::vector<MusicTrack> musicTracks();

}  // namespace synth
