#include "StarsFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "play/targets/LevelStartEasing.h"

namespace {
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

bool writeFile(const std::string& path, const std::string& text, std::string& error) {
  std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) {
      error = "cannot write '" + tmp + "'";
      std::remove(tmp.c_str());
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) {
    error = "cannot replace '" + path + "': " + ec.message();
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

// The [begin, end) of the line at pos without its line ending.
std::pair<size_t, size_t> lineAt(const std::string& text, size_t pos) {
  size_t end = text.find('\n', pos);
  if (end == std::string::npos) end = text.size();
  size_t stop = end;
  if (stop > pos && text[stop - 1] == '\r') --stop;
  return {pos, stop};
}
}  // namespace

bool ReplaceStarsLine(std::string& text, int star1, int star2, int star3) {
  for (size_t pos = 0; pos < text.size();) {
    auto [begin, stop] = lineAt(text, pos);
    if (text.compare(begin, 6, "STARS ") == 0) {
      text.replace(begin, stop - begin,
                   "STARS " + std::to_string(star1) + "/" + std::to_string(star2) + "/" + std::to_string(star3));
      return true;
    }
    size_t next = text.find('\n', pos);
    if (next == std::string::npos) break;
    pos = next + 1;
  }
  return false;
}

std::optional<float> ReadMoveLimit(const std::string& text) {
  for (size_t pos = 0; pos < text.size();) {
    auto [begin, stop] = lineAt(text, pos);
    if (text.compare(begin, 6, "LIMIT ") == 0) {
      size_t slash = text.find('/', begin);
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

bool WriteStarsToFile(const std::string& path, int star1, int star2, int star3, std::string& error) {
  std::string text;
  if (!readFile(path, text, error)) return false;
  // The measured scores are what a first try plays with: the file holds them before the easing.
  if (auto limit = ReadMoveLimit(text)) {
    LevelStartValues file = FileValuesForFirstTry({*limit, star1, star2, star3});
    star2 = file.star2;
    star3 = file.star3;
  }
  if (!ReplaceStarsLine(text, star1, star2, star3)) {
    error = "'" + path + "' has no STARS line";
    return false;
  }
  return writeFile(path, text, error);
}

bool UpdateManifestEntry(const std::string& manifestPath, const std::string& entry, const std::string& md5,
                         std::string& error) {
  std::string text;
  if (!readFile(manifestPath, text, error)) return false;
  std::string key = entry + "|";
  for (size_t pos = 0; pos < text.size();) {
    auto [begin, stop] = lineAt(text, pos);
    if (text.compare(begin, key.size(), key) == 0) {
      text.replace(begin + key.size(), stop - begin - key.size(), md5);
      return writeFile(manifestPath, text, error);
    }
    size_t next = text.find('\n', pos);
    if (next == std::string::npos) break;
    pos = next + 1;
  }
  error = "'" + manifestPath + "' has no entry for " + entry;
  return false;
}
