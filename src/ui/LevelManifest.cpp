/*
 * Parses and formats the level manifest and provides the file operations that go with it. Parse
 * passes each path through SafePath, which tests it both as written and percent-decoded, so
 * callers can join the returned paths to a directory. WriteFileAtomically and FileMd5 report
 * failure by return value, not by a file exception.
 */
#include "ui/LevelManifest.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "level/Util.h"

namespace fs = std::filesystem;

namespace LevelManifest {

namespace {
std::string trim(std::string_view s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string_view::npos) return {};
  size_t b = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(a, b - a + 1));
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Percent-decoded until nothing changes (a doubly encoded "%252e" is caught too).
std::string decoded(std::string_view path) {
  std::string cur(path);
  // Each pass removes one layer of encoding, up to four: "%252e" becomes "%2e", then ".", and the
  // third pass changes nothing and stops.
  for (int round = 0; round < 4; ++round) {
    std::string out;
    for (size_t i = 0; i < cur.size(); ++i) {
      // An incomplete or non-hexadecimal escape, such as a trailing "%2", is copied unchanged.
      if (cur[i] == '%' && i + 2 < cur.size() && hexValue(cur[i + 1]) >= 0 && hexValue(cur[i + 2]) >= 0) {
        out += char(hexValue(cur[i + 1]) * 16 + hexValue(cur[i + 2]));
        i += 2;
      } else {
        out += cur[i];
      }
    }
    if (out == cur) break;
    cur = std::move(out);
  }
  return cur;
}

bool plainRelative(const std::string& p) {
  if (p.empty() || p.front() == '/' || p.find('\\') != std::string::npos || p.find(':') != std::string::npos ||
      p.find('\0') != std::string::npos)
    return false;
  // The prefix is 7 characters long, so the bare directory "levels/" is refused.
  if (p.rfind("levels/", 0) != 0 || p.size() == 7) return false;
  size_t start = 0;
  // The comparison includes p.size() so that a trailing slash yields a last empty part:
  // "levels/a/" is refused.
  while (start <= p.size()) {
    size_t end = p.find('/', start);
    std::string part = p.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return true;
}
}  // namespace

bool SafePath(std::string_view path) {
  std::string raw(path);
  // "levels/%2e%2e/x" passes the first test but decodes to "levels/../x" and fails the second.
  return plainRelative(raw) && plainRelative(decoded(raw));
}

std::vector<ManifestEntry> Parse(std::string_view text) {
  std::vector<ManifestEntry> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    start = end == std::string_view::npos ? text.size() : end + 1;
    if (trim(line).empty()) continue;
    // A line without a bar is taken whole as the path and gets an empty digest.
    size_t bar = line.find('|');
    std::string path = trim(line.substr(0, bar));
    std::string md5 = bar == std::string_view::npos ? std::string() : trim(line.substr(bar + 1));
    if (!SafePath(path)) {
      engine::Log::warning("[Levels] manifest path refused: '" + path + "'");
      continue;
    }
    out.push_back({std::move(path), std::move(md5)});
  }
  return out;
}

std::string Format(const std::vector<ManifestEntry>& entries) {
  std::string out;
  for (const ManifestEntry& e : entries) out += e.path + "|" + e.md5 + "\n";
  return out;
}

bool WriteFileAtomically(const std::string& file, std::string_view bytes, std::string* why) {
  std::error_code ec;
  // An error here is not tested, because it shows up as a failure to open the temporary file.
  fs::create_directories(fs::path(file).parent_path(), ec);
  std::string temp = file + ".part";
  {
    // The inner block closes the stream before the rename, and the flush makes buffered write
    // errors visible to the check below.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    out.flush();
    if (!out) {
      if (why) *why = "cannot write " + temp;
      fs::remove(temp, ec);
      return false;
    }
  }
  // The target changes only at this step, so a failure up to here leaves the old file's contents
  // intact.
  fs::rename(temp, file, ec);
  if (ec) {
    if (why) *why = "cannot rename " + temp + ": " + ec.message();
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

// Callers treat the empty result as "no usable file": CheckBuiltIn then restores it, and the
// stored manifest leaves it out.
std::string FileMd5(const std::string& file) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return {};
  try {
    return Util::md5file(file);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace LevelManifest
