/*
 * Supplies the level readers with splitting, number parsing and message wording. Lines and pieces
 * are views into the caller's text, which must outlive them, while RemoveAll and the message
 * helpers return their own strings.
 */
#include "level/LevelText.h"

#include <charconv>
#include <cstdio>

namespace leveltext {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  int number = 1;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) lines.push_back({text.substr(start, end - start), number});
    // Empty lines are dropped but still counted, so "a", an empty line and "b" give numbers 1 and
    // 3, matching the file.
    ++number;
    start = end + 1;
  }
  return lines;
}

std::vector<std::string_view> Split(std::string_view text, char sep) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  // A start equal to the size yields one last empty piece, which is dropped, and then moves past
  // the end to stop the loop. "1,,2," gives "1" and "2".
  while (start <= text.size()) {
    size_t end = text.find(sep, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string_view Trim(std::string_view text) {
  size_t b = 0;
  size_t e = text.size();
  while (b < e && IsSpace(text[b])) ++b;
  while (e > b && IsSpace(text[e - 1])) --e;
  return text.substr(b, e - b);
}

std::string RemoveAll(std::string_view text, std::string_view word) {
  std::string out;
  out.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    // Matches are sought in the input and not in the result, so removing "ab" from "aabb" leaves
    // "ab". An empty word removes nothing.
    if (!word.empty() && text.compare(pos, word.size(), word) == 0) {
      pos += word.size();
    } else {
      out.push_back(text[pos++]);
    }
  }
  return out;
}

std::optional<int> ParseInt(std::string_view text) {
  std::string_view t = Trim(text);
  // from_chars takes a minus but no plus, so the plus is stripped here; "+-5" is then refused
  // instead of read as -5.
  if (!t.empty() && t.front() == '+') {
    t.remove_prefix(1);
    if (t.empty() || t.front() == '-') return std::nullopt;
  }
  if (t.empty()) return std::nullopt;
  int value = 0;
  auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The whole text must be used up, so "12x" gives none, as does a number too large for int.
  if (ec != std::errc() || ptr != t.data() + t.size()) return std::nullopt;
  return value;
}

std::string Quote(std::string_view value) {
  constexpr size_t kMax = 32;
  std::string out = "\"";
  // The limit counts input bytes, so escapes can make the quoted text longer than 32.
  size_t n = value.size() < kMax ? value.size() : kMax;
  for (size_t i = 0; i < n; ++i) {
    // Unsigned, so that bytes above 0x7f do not turn negative and get caught by the control test
    // below.
    unsigned char c = static_cast<unsigned char>(value[i]);
    if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x20 || c == 0x7f) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else {
      out.push_back(static_cast<char>(c));
    }
  }
  if (value.size() > kMax) out += "...";
  out += "\"";
  return out;
}

std::string Where(std::string_view source, std::string_view unit, long long number) {
  std::string out(source);
  out += ", ";
  out += unit;
  out += " ";
  out += std::to_string(number);
  return out;
}

std::string LevelName(int level) { return "level " + std::to_string(level); }

}  // namespace leveltext
