#pragma once
// Classifying and reading one line of the primary level text: the header keywords, tested in the
// game's order (first match wins, case-sensitive, trailing blank included), else a data row.
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelLoadResult.h"

enum class PrimaryLineKind { Mode, Size, Limit, Boosts, ColorLimit, Stars, Data };

// The kind of a line by its beginning.
PrimaryLineKind ClassifyPrimaryLine(std::string_view line);

// Reads the integers of a header line: the keyword (every occurrence) is removed, the rest trimmed and,
// for the slash-separated kinds, split at "/" with empty pieces dropped. Needs at least the number of
// values the kind takes (extras ignored); the failure names where and why.
LevelLoadResult ReadPrimaryHeader(std::string_view line, PrimaryLineKind kind, std::string_view where,
                                  std::vector<int>& values);

// Sets the six boost slots from the values of a "BOOSTS " line (value > 0 offers the slot).
void ApplyBoosts(const std::vector<int>& values);
