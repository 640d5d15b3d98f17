// The key=value encoding of a level: GM=, LMT=, MNS and, after "data=", comma-separated rows.
#include <cstdint>
#include <string>

#include "level/LevelData.h"
#include "level/LevelText.h"

// The line prefixes are tested before the row case, so a GM=, LMT= or MNS line is still read as
// such after the data has begun. The first bad value ends the parse and keeps what was already
// stored.
LevelLoadResult LevelData::ProcessGameDataFromString(std::string_view text, std::string_view source) {
  int64_t k = 0;
  for (const auto& line : leveltext::SplitLines(text)) {
    std::string where = leveltext::Where(source, "line", line.number);
    std::string_view s = line.text;
    if (s.starts_with("GM=")) {
      std::string rest = leveltext::RemoveAll(s, "GM=");
      auto v = leveltext::ParseInt(rest);
      if (!v) return LevelLoadResult::Fail(where + ": GM value " + leveltext::Quote(leveltext::Trim(rest)) + " is not an integer");
      mode = static_cast<ModeGame>(*v);
    } else if (s.starts_with("LMT=")) {
      std::string rest = leveltext::RemoveAll(s, "LMT=");
      auto v = leveltext::ParseInt(rest);
      if (!v) return LevelLoadResult::Fail(where + ": LMT value " + leveltext::Quote(leveltext::Trim(rest)) + " is not an integer");
      limitAmount = static_cast<float>(*v);
    } else if (s.starts_with("MNS")) {
      std::string rest = leveltext::RemoveAll(s, "MNS");
      // The position of an amount is its mission type: "0/3/5" requests 3 of type 1 and 5 of type
      // 2. Split drops empty pieces, so an unused type needs a written 0 to hold its place.
      auto parts = leveltext::Split(leveltext::Trim(rest), '/');
      for (size_t i = 0; i < parts.size(); ++i) {
        auto v = leveltext::ParseInt(parts[i]);
        if (!v) return LevelLoadResult::Fail(where + ": MNS value " + leveltext::Quote(parts[i]) + " is not an integer");
        if (*v > 0) requestMissions.emplace_back(*v, static_cast<MissionType>(static_cast<int>(i)));
      }
    } else if (s.starts_with("data=")) {
      // Anything after "data=" on this line is ignored; rows start on the next one.
      startReadData = true;
    } else if (startReadData) {
      // A line holding only a carriage return becomes empty here, writes no cell and still counts
      // as a row, while a fully empty line never arrives from SplitLines.
      std::string row = leveltext::RemoveAll(s, "\r");
      int64_t j = 0;
      for (std::string_view piece : leveltext::Split(row, ',')) {
        auto v = leveltext::ParseInt(piece);
        if (!v) return LevelLoadResult::Fail(where + ": cell value " + leveltext::Quote(piece) + " is not an integer");
        // Column 3 of row 2 lands at 3 + 11 * 2 = 25. The last valid index is 769, column 10 of
        // row 69.
        int64_t index = j + static_cast<int64_t>(kCols) * k;
        if (index >= kCells) {
          return LevelLoadResult::Fail(where + ": cell index " + std::to_string(index) + " (column " +
                                       std::to_string(j) + " of data row " + std::to_string(k) +
                                       ") is outside the 770 cells");
        }
        map[static_cast<size_t>(index)] = *v;
        ++j;
      }
      ++k;
    }
  }
  return LevelLoadResult::Ok();
}
