/*
 * Pairs each loop name with its recipe's function pointer; building the list renders nothing.
 */
#include "Music.h"

namespace synth {

std::vector<MusicTrack> musicTracks() {
  return {{"bgm_0", plainLevelsTheme},
          {"bgm_1", foodLevelsTheme},
          {"bgm_2", bossLevelsTheme},
          {"bgm_menu", menuTheme}};
}

}  // namespace synth
