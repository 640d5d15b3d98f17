#pragma once
// The level-file manifest "files.txt": one "relative/path.txt|md5" line per level file. Paths are
// checked before any file is touched: only plain relative paths inside "levels/" are taken.
#include <string>
#include <string_view>
#include <vector>

struct ManifestEntry {
  std::string path;  // relative, e.g. "levels/7.txt"
  std::string md5;   // lowercase hexadecimal, trimmed
};

namespace LevelManifest {
// The entries of a manifest text; empty lines are skipped, unsafe paths are logged and skipped.
std::vector<ManifestEntry> Parse(std::string_view text);
// True for a plain relative path inside "levels/": not absolute, no "..", no backslash, no
// drive letter, nothing that becomes one of these after percent-decoding.
bool SafePath(std::string_view path);
// The manifest text of the entries.
std::string Format(const std::vector<ManifestEntry>& entries);
// Writes bytes to a temporary name beside the file, flushes, and renames it over the file.
bool WriteFileAtomically(const std::string& file, std::string_view bytes, std::string* why = nullptr);
// The MD5 of a file, or "" when it cannot be read.
std::string FileMd5(const std::string& file);
}  // namespace LevelManifest
