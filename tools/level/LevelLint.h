#pragma once
// The level checker: every rule a level text must keep for the game to play it well, found on the
// level model after the text is loaded.
#include <array>
#include <string>
#include <vector>

#include "level/BallCreatorLevelReader.h"
#include "level/LevelData.h"
#include "level/LevelRules.h"

// The cells of a map (70 rows of 11) that the board fills at start: every placed ball and the
// cells around a boss.
std::array<bool, LevelData::kCells> FilledCells(const std::array<int, LevelData::kCells>& map);
// The filled cells that hang from the top row through filled neighbours (the others fall at the
// first shot).
std::array<bool, LevelData::kCells> HeldCells(const std::array<int, LevelData::kCells>& map);

// Every problem of the level loaded last into the model (read by reader), in map order after the
// whole-level ones; `level` is its number (the level start eases moves by it).
std::vector<LevelProblem> LintLoadedLevel(const BallCreatorLevelReader& reader, int level);
// Loads a level text into the model, reset first so that a line the text lacks shows as missing
// (the colour fallback drawn with a fixed seed).
LevelLoadResult LoadLevelText(const std::string& text, const std::string& source, BallCreatorLevelReader& reader);
// Loads a level text (the model reset first, so a line the text lacks shows as missing) and lints it;
// a text that does not parse gives that one problem.
std::vector<LevelProblem> LintLevelText(const std::string& text, const std::string& source, int level);
