#pragma once
// The game's sound bank: one recipe per clip name the game plays.
#include <string>
#include <vector>

#include "Dsp.h"

namespace synth {

// A named effect and the recipe that makes its raw samples.
struct Clip {
  std::string name;
  Samples (*make)();
};

// Clips heard on the board: shots, pops, falls and the special balls.
void addBoardClips(std::vector<Clip>& clips);

// Clips heard in menus, dialogs, rewards and level results.
void addInterfaceClips(std::vector<Clip>& clips);

// Every clip of the sound bank.
std::vector<Clip> soundBank();

// Finishes a raw effect: no DC, soft edges, peak at -1 dBFS.
Samples finishEffect(Samples raw);

}  // namespace synth
