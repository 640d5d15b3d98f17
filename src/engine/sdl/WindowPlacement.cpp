/*
 * Keeps a window placement as text lines, each a key followed by its numbers. load() accepts the
 * lines in any order and skips unknown keys, but a malformed value or an out-of-range result
 * rejects the whole file. save() writes what load() reads, without checking the ranges itself.
 */
#include "engine/sdl/WindowPlacement.h"

#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace engine {

namespace {
// Sizes outside this range are not a window anyone meant to keep.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;
constexpr int kMaxOffset = 65536;
}  // namespace

std::optional<WindowPlacement> WindowPlacement::load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  WindowPlacement p;
  bool sawSize = false;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string key;
    if (!(words >> key)) continue;
    if (key == "position") {
      if (!(words >> p.x >> p.y)) return std::nullopt;
    } else if (key == "size") {
      if (!(words >> p.width >> p.height)) return std::nullopt;
      sawSize = true;
    } else if (key == "fullscreen") {
      int f = 0;
      if (!(words >> f)) return std::nullopt;
      p.fullscreen = f != 0;
    }
  }
  auto sane = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
  // Only the size is required; a missing position stays 0, 0. Limits are inclusive, so a width of
  // 64 passes and 63 does not, and negative offsets are allowed.
  if (!sawSize || !sane(p.width, kMinSide, kMaxSide) || !sane(p.height, kMinSide, kMaxSide) ||
      !sane(p.x, -kMaxOffset, kMaxOffset) || !sane(p.y, -kMaxOffset, kMaxOffset))
    return std::nullopt;
  return p;
}

bool WindowPlacement::save(const std::filesystem::path& file) const {
  std::filesystem::path tmp = file;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << "position " << x << " " << y << "\nsize " << width << " " << height << "\nfullscreen "
        << (fullscreen ? 1 : 0) << "\n";
    // Flushed before the check so that a late write error shows here, while the old file is still
    // untouched.
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  return !ec;
}

}  // namespace engine
