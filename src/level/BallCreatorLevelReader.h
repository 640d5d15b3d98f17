#pragma once
// The board builder's reading of the primary level text: its own three level fields and the parser
// that fills them and the level model. The board builder owns one of these per game screen.
#include <string_view>

#include "engine/core/Random.h"
#include "level/LevelLoadResult.h"
#include "level/ModeGame.h"

class BallCreatorLevelReader {
 public:
  // Row width used to place data values; 0 until a "SIZE " line is read.
  int maxCols = 0;
  // Stored and not used further.
  int maxRows = 0;
  // How the level limits play.
  LIMIT limitType = LIMIT::MOVES;

  // Sets whichlevel, gets the level text (asking twice) and parses it; the failure names the level,
  // the line and the reason (also when no text was found).
  LevelLoadResult LoadDataFromLocal(int level);
  // Parses a primary level text into this reader and the level model; source names the level in
  // failures. The colour fallback draws from random.
  LevelLoadResult ProcessGameDataFromString(std::string_view text, std::string_view source,
                                            engine::Random& random = engine::Random::global());
  // The colour collector: adds the colours of a cell code not yet in colorsDict under key, key + 1.
  static void CheckAndAddColorToDict(int code, int& key);
};
