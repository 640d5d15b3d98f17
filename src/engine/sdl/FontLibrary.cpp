/*
 * Finds font files by name and opens them through SDL_ttf on demand. A request goes through get,
 * which asks locate for the file and remembers the result per name, size and outline. Failures are
 * remembered as well, as an empty path or a null font, so a missing font is searched for and
 * logged once.
 */
#include "engine/sdl/FontLibrary.h"

#include <SDL_ttf.h>

#include <cstdlib>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

FontLibrary::~FontLibrary() { clear(); }

void FontLibrary::clear() {
  for (auto& [_, f] : fonts_)
    if (f) TTF_CloseFont(f);
  fonts_.clear();
}

fs::path FontLibrary::locate(const std::string& name) {
  if (auto it = paths_.find(name); it != paths_.end()) return it->second;
  std::vector<fs::path> dirs;
  // Comes first in the list, so a font in this folder wins over an installed one of the same name.
  if (const char* env = std::getenv("PLINKORA_FONTS"); env && *env) dirs.emplace_back(env);
  dirs.insert(dirs.end(), {"/usr/share/fonts/truetype/comfortaa", "/usr/share/fonts/truetype/dejavu",
                           "/usr/share/fonts/truetype", "/usr/share/fonts", "/usr/local/share/fonts"});
  fs::path found;
  std::error_code ec;
  for (const fs::path& d : dirs) {
    fs::path p = d / (name + ".ttf");
    if (fs::is_regular_file(p, ec)) {
      found = p;
      break;
    }
  }
  // The slower walk through all subfolders runs only when no listed folder holds the file
  // directly. The error_code overloads keep an unreadable folder from throwing.
  if (found.empty()) {
    for (const fs::path& d : {fs::path("/usr/share/fonts"), fs::path("/usr/local/share/fonts")}) {
      if (!fs::is_directory(d, ec)) continue;
      for (auto it = fs::recursive_directory_iterator(d, ec); it != fs::recursive_directory_iterator(); it.increment(ec))
        if (it->path().filename() == name + ".ttf") {
          found = it->path();
          break;
        }
      if (!found.empty()) break;
    }
  }
  if (found.empty())
    Log::error("Font '" + name + "' is not installed (looked for " + name +
               ".ttf under /usr/share/fonts and $PLINKORA_FONTS); install fonts-comfortaa and fonts-dejavu-core "
               "(scripts/setup)");
  paths_[name] = found;
  return found;
}

TTF_Font* FontLibrary::get(const std::string& name, int size, int outline) {
  // Done before the key is made, so sizes 0 and -3 share the entry of size 1.
  if (size < 1) size = 1;
  auto key = std::make_tuple(name, size, outline);
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
  fs::path path = locate(name);
  if (path.empty() && name != "DejaVuSans") return fonts_[key] = get("DejaVuSans", size, outline);
  // The path can be empty here only for DejaVuSans itself, which has no further fallback.
  TTF_Font* f = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
  if (!f && !path.empty()) Log::error("Cannot open font " + path.string() + ": " + TTF_GetError());
  if (f) {
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    // The outline is a state of the opened font, which is why it is part of the key.
    if (outline > 0) TTF_SetFontOutline(f, outline);
  }
  fonts_[key] = f;
  return f;
}

}  // namespace engine
