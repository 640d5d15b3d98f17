#pragma once
// Writing star thresholds back into level texts: the STARS line is replaced, every other byte of the
// file stays as it was, and the level manifest's MD5 of a rewritten built-in level follows.
#include <optional>
#include <string>

#include "app/TextFile.h"

// Replaces the value of the first STARS line of a level text, keeping its line ending; false when the
// text has no STARS line (an XML level, say).
bool ReplaceStarsLine(std::string& text, int star1, int star2, int star3);
// Replaces the first LIMIT line by "LIMIT 0/limit" (moves), keeping its line ending; false when
// the text has none.
bool ReplaceLimitLine(std::string& text, int limit);
// The move limit of a level text's LIMIT line, if it has one.
std::optional<float> ReadMoveLimit(const std::string& text);
// Sets the MD5 of the manifest entry `entry` ("levels/3.txt") in the manifest file; false when the
// entry is missing or the file cannot be written.
bool UpdateManifestEntry(const std::string& manifestPath, const std::string& entry, const std::string& md5,
                         std::string& error);
