#pragma once
// Where the desktop window was: position, size and full screen, kept in a small text file in the
// data folder so that the next start opens the window the same way.
#include <filesystem>
#include <optional>

namespace engine {

struct WindowPlacement {
  static constexpr const char* kFileName = "window.txt";

  int x = 0, y = 0;            // top-left corner on the desktop
  int width = 0, height = 0;   // the windowed size (kept while full screen)
  bool fullscreen = false;

  // Reads the file; nothing when it is missing or does not hold a sane placement.
  static std::optional<WindowPlacement> load(const std::filesystem::path& file);
  // Writes the file (to a temporary name, then renamed over the old one); false on failure.
  bool save(const std::filesystem::path& file) const;
};

}  // namespace engine
