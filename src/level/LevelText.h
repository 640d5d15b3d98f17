#pragma once
// Small text pieces shared by the level readers: line and value splitting, trimming, keyword removal,
// integer values and the wording of load failures.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace leveltext {

// One non-empty line of a level text with its 1-based number in the file.
struct Line {
  std::string_view text;
  int number;
};

// Splits at every line feed, dropping empty pieces (a lone carriage return is kept).
std::vector<Line> SplitLines(std::string_view text);
// Splits at every occurrence of sep, dropping empty pieces.
std::vector<std::string_view> Split(std::string_view text, char sep);
// Removes white space (blank, tab, line feed, vertical tab, form feed, carriage return) at both ends.
std::string_view Trim(std::string_view text);
// The text with every occurrence of word removed.
std::string RemoveAll(std::string_view text, std::string_view word);
// An optionally signed decimal integer in the 32-bit range, white space around it ignored.
std::optional<int> ParseInt(std::string_view text);
// The value quoted for a message, cut short when long and with control bytes escaped.
std::string Quote(std::string_view value);
// "SOURCE, line N" (or tile N): where a failure happened.
std::string Where(std::string_view source, std::string_view unit, long long number);
// The name a numbered level goes by in messages.
std::string LevelName(int level);

}  // namespace leveltext
