/*
 * Checks the loaded level model and changes nothing in it. Both checks gather every broken rule
 * before returning, so one run can report several, and an empty list means the rules hold. They
 * read the shared LevelData, so the level has to be loaded first.
 */
#include "level/LevelRules.h"

#include "level/BallColor.h"
#include "level/LevelData.h"

std::string LevelProblem::describe(const std::string& source) const {
  // Row 2, column 4 of "level 3" reads "level 3: row 2, column 4: ..."; a row of -1 leaves the
  // position out.
  std::string where = row >= 0 ? "row " + std::to_string(row) + ", column " + std::to_string(col) + ": " : "";
  return source + ": " + where + message;
}

std::vector<LevelProblem> UnplayableProblems() {
  std::vector<LevelProblem> out;
  int mode = static_cast<int>(LevelData::mode);
  if (mode < static_cast<int>(ModeGame::Vertical) || mode > static_cast<int>(ModeGame::Boss))
    out.push_back({-1, -1, "MODE " + std::to_string(mode) + " is not a level mode (0 to 4)"});
  for (int i = 0; i < LevelData::kCells; ++i) {
    int code = LevelData::map[static_cast<size_t>(i)];
    // The row and column undo the row-major index: cell 25 is row 25 / 11 = 2, column 25 % 11 = 3.
    if (code < 0 || code >= kBallColorCount)
      out.push_back({i / LevelData::kCols, i % LevelData::kCols,
                     "cell code " + std::to_string(code) + " is not a ball kind (0 to " +
                         std::to_string(kBallColorCount - 1) + ")"});
  }
  if (LevelData::LimitAmount() < kLeastMoves)
    out.push_back({-1, -1, "move limit " + std::to_string(static_cast<int>(LevelData::LimitAmount())) +
                               " is below " + std::to_string(kLeastMoves) + ": the launcher never fills"});
  return out;
}

std::vector<LevelProblem> HeaderProblems() {
  std::vector<LevelProblem> out;
  if (LevelData::colors < 1 || LevelData::colors > LevelData::kMaxColors)
    out.push_back({-1, -1, "COLOR LIMIT " + std::to_string(LevelData::colors) + " is not 1 to " +
                               std::to_string(LevelData::kMaxColors)});
  int s1 = LevelData::star1, s2 = LevelData::star2, s3 = LevelData::star3;
  // The thresholds must rise strictly, so 100/100/300 is refused. With the first above 0, the
  // other two are as well.
  if (s1 <= 0 || s2 <= s1 || s3 <= s2)
    out.push_back({-1, -1, "STARS " + std::to_string(s1) + "/" + std::to_string(s2) + "/" + std::to_string(s3) +
                               " are not three rising thresholds above 0"});
  return out;
}
