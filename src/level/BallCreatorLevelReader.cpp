/*
 * Reads a level's text line by line into LevelData: header lines set mode, size, limits, boosts
 * and star scores, and data lines fill the map while their colours are gathered in colorsDict.
 * Values are stored as they are read, so a load that fails leaves the lines before the bad one
 * applied. Errors go back to the caller as a result naming the line; LoadDataFromLocal also logs
 * them.
 */
#include "level/BallCreatorLevelReader.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "level/ColorFallback.h"
#include "level/LevelData.h"
#include "level/LevelText.h"
#include "level/PrimaryLine.h"

namespace {

bool InDict(BallColor c) {
  for (const auto& [k, v] : LevelData::colorsDict) {
    if (v == c) return true;
  }
  return false;
}

}  // namespace

LevelLoadResult BallCreatorLevelReader::LoadDataFromLocal(int level) {
  LevelData::whichlevel = level;
  std::string source = leveltext::LevelName(level);
  std::string refused;
  auto text = LevelData::ReadLevelText(level, 2, &refused);
  LevelLoadResult result = text ? ProcessGameDataFromString(*text, source) : LevelData::NoLevelText(level, refused);
  if (!result) engine::Log::error(result.error);
  return result;
}

// key is the next free slot and is shared by the whole load, so colours are numbered by first
// appearance. Code 33 on an empty dictionary puts blue at 0 and green at 1; a later plain blue
// adds nothing.
void BallCreatorLevelReader::CheckAndAddColorToDict(int code, int& key) {
  CollectedColors found = ColorsCollectedFrom(code);
  for (int i = 0; i < found.count; ++i) {
    if (!InDict(found.colors[i])) {
      LevelData::colorsDict[key] = found.colors[i];
      ++key;
    }
  }
}

LevelLoadResult BallCreatorLevelReader::ProcessGameDataFromString(std::string_view text, std::string_view source,
                                                                 engine::Random& random) {
  LevelData::colorsDict.clear();
  int key = 0;
  int64_t k = 0;
  std::vector<int> values;
  for (const auto& line : leveltext::SplitLines(text)) {
    std::string where = leveltext::Where(source, "line", line.number);
    PrimaryLineKind kind = ClassifyPrimaryLine(line.text);
    if (kind == PrimaryLineKind::Data) {
      int64_t j = 0;
      for (std::string_view piece : leveltext::Split(line.text, ' ')) {
        auto v = leveltext::ParseInt(piece);
        if (!v) return LevelLoadResult::Fail(where + ": cell value " + leveltext::Quote(piece) + " is not an integer");
        CheckAndAddColorToDict(*v, key);
        // With 11 columns, column 3 of data row 2 is cell 3 + 11 * 2 = 25. The size line has to
        // come before the data, as maxCols is used here at once. The 64-bit sum keeps a huge
        // column count from overflowing before the range check.
        int64_t index = j + static_cast<int64_t>(maxCols) * k;
        if (index < 0 || index >= LevelData::kCells) {
          return LevelLoadResult::Fail(where + ": cell index " + std::to_string(index) + " (column " +
                                       std::to_string(j) + " of data row " + std::to_string(k) +
                                       ") is outside the 770 cells");
        }
        LevelData::map[static_cast<size_t>(index)] = *v;
        ++j;
      }
      // Only data lines advance the row, so header lines among them leave no gap in the map.
      ++k;
      continue;
    }
    // The fixed indexes into values below depend on this call having accepted the line, hence the
    // return on failure.
    LevelLoadResult r = ReadPrimaryHeader(line.text, kind, where, values);
    if (!r) return r;
    switch (kind) {
      case PrimaryLineKind::Mode:
        LevelData::mode = static_cast<ModeGame>(values[0]);
        break;
      case PrimaryLineKind::Size:
        maxCols = values[0];
        maxRows = values[1];
        break;
      case PrimaryLineKind::Limit:
        limitType = static_cast<LIMIT>(values[0]);
        LevelData::SetLimitAmount(static_cast<float>(values[1]));
        break;
      case PrimaryLineKind::Boosts:
        ApplyBoosts(values);
        break;
      case PrimaryLineKind::ColorLimit:
        if (values[0] > LevelData::kMaxColors) {
          return LevelLoadResult::Fail(where + ": COLOR LIMIT " + std::to_string(values[0]) +
                                       " is above 5 (there are only five colours)");
        }
        LevelData::colors = values[0];
        break;
      case PrimaryLineKind::Stars:
        LevelData::star1 = values[0];
        LevelData::star2 = values[1];
        LevelData::star3 = values[2];
        break;
      // Data lines have already gone on to the next line above; the case only completes the
      // switch.
      case PrimaryLineKind::Data:
        break;
    }
  }
  // No cell gave a colour, as with a map of only 0 and 7, so the fallback decides the outcome of
  // the load.
  if (LevelData::colorsDict.empty()) return ApplyColorFallback(source, random);
  return LevelLoadResult::Ok();
}
