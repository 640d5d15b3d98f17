#pragma once
// Reading one level text file: only a regular file (a link to one is fine) of at most
// kMaxLevelFileBytes, opened without blocking; a pipe, a device, a directory, an oversized or an
// empty file is refused with its reason.
#include <cstddef>
#include <optional>
#include <string>

// Largest level file read (a full level of 70 rows is a few kilobytes).
constexpr std::size_t kMaxLevelFileBytes = std::size_t(1) << 20;

struct LevelFileRead {
  std::optional<std::string> text;  // the file's text; none when it is missing or refused
  bool missing = false;             // there is no such file
  bool empty = false;               // the file exists and holds nothing
  std::string error;                // why there is no text (path and reason)
};

// Reads the level file at a path or "file://" address.
LevelFileRead ReadLevelFile(const std::string& pathOrUrl);
