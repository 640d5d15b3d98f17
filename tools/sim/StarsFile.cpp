/*
 * Edits single lines of level texts and of the level manifest in memory, found by how the line
 * begins. All searches walk the text line by line through lineAt, which leaves the line ending out
 * of the range, so a replacement keeps LF or CRLF as it was. The level functions work on a string
 * the caller loads and saves; only UpdateManifestEntry reads and writes a file itself.
 */
#include "StarsFile.h"

#include <fstream>
#include <sstream>

#include "play/targets/LevelStartEasing.h"

namespace {
// Opened in binary so that no line ending is translated and the text can go back byte for byte.
bool readFile(const std::string& path, std::string& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read '" + path + "'";
    return false;
  }
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

}  // namespace

namespace {
// The [begin, end) of the line at pos without its line ending.
std::pair<size_t, size_t> lineAt(const std::string& text, size_t pos) {
  // A last line without a newline ends at the end of the text. A '\r' before the newline is left
  // out: "ab\r\n" at 0 gives [0, 2).
  size_t end = text.find('\n', pos);
  if (end == std::string::npos) end = text.size();
  size_t stop = end;
  if (stop > pos && text[stop - 1] == '\r') --stop;
  return {pos, stop};
}

// Replaces the first line that begins with `head` by `line`, keeping its line ending.
bool replaceLine(std::string& text, const std::string& head, const std::string& line) {
  for (size_t pos = 0; pos < text.size();) {
    auto [begin, stop] = lineAt(text, pos);
    if (text.compare(begin, head.size(), head) == 0) {
      text.replace(begin, stop - begin, line);
      return true;
    }
    size_t next = text.find('\n', pos);
    if (next == std::string::npos) break;
    pos = next + 1;
  }
  return false;
}
}  // namespace

// The space in the head keeps a longer word that starts with STARS from matching.
bool ReplaceStarsLine(std::string& text, int star1, int star2, int star3) {
  return replaceLine(text, "STARS ", "STARS " + std::to_string(star1) + "/" + std::to_string(star2) + "/" + std::to_string(star3));
}

bool ReplaceLimitLine(std::string& text, int limit) { return replaceLine(text, "LIMIT ", "LIMIT 0/" + std::to_string(limit)); }

// Reads the number after the slash, so "LIMIT 0/35" gives 35. The first LIMIT line decides: if it
// can't be read, later ones are not tried.
std::optional<float> ReadMoveLimit(const std::string& text) {
  for (size_t pos = 0; pos < text.size();) {
    auto [begin, stop] = lineAt(text, pos);
    if (text.compare(begin, 6, "LIMIT ") == 0) {
      size_t slash = text.find('/', begin);
      // The search for the slash can run on into later lines, so a hit at or past stop counts as
      // none.
      if (slash == std::string::npos || slash >= stop) return std::nullopt;
      try {
        return std::stof(text.substr(slash + 1, stop - slash - 1));
      } catch (const std::exception&) {
        return std::nullopt;
      }
    }
    size_t next = text.find('\n', pos);
    if (next == std::string::npos) break;
    pos = next + 1;
  }
  return std::nullopt;
}

bool UpdateManifestEntry(const std::string& manifestPath, const std::string& entry, const std::string& md5,
                         std::string& error) {
  std::string text;
  if (!readFile(manifestPath, text, error)) return false;
  // The bar closes the name, so an entry does not match a longer one that begins the same way.
  std::string key = entry + "|";
  for (size_t pos = 0; pos < text.size();) {
    auto [begin, stop] = lineAt(text, pos);
    if (text.compare(begin, key.size(), key) == 0) {
      // Only what follows the bar is replaced.
      text.replace(begin + key.size(), stop - begin - key.size(), md5);
      return WriteTextFile(manifestPath, text, error);
    }
    size_t next = text.find('\n', pos);
    if (next == std::string::npos) break;
    pos = next + 1;
  }
  error = "'" + manifestPath + "' has no entry for " + entry;
  return false;
}
