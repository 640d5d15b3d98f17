#pragma once
// Fonts by name ("Comfortaa-Bold", "Comfortaa-Regular", "DejaVuSans", "DejaVuSans-Bold"), found at
// run time in the system font folders (or $PLINKORA_FONTS), opened once per size and outline.
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontLibrary {
 public:
  FontLibrary() = default;
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The file of a font name; empty (with one clear error in the log) when it is not installed.
  std::filesystem::path locate(const std::string& name);
  // The font at a pixel size and outline width; falls back to DejaVuSans, null when nothing is found.
  TTF_Font* get(const std::string& name, int size, int outline = 0);
  // Drops every opened font.
  void clear();

 private:
  std::map<std::string, std::filesystem::path> paths_;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;
};

}  // namespace engine
