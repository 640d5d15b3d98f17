// plinkora-sprites sheet OUT.png [--filter PREFIX]... [--columns N] [--assets DIR]
// Draws every built sprite with its name and size under it into OUT.png, offscreen with the game's
// own renderer and fonts. A sheet taller than one page is split into OUT_0.png, OUT_1.png, ...
// plinkora-sprites pack DIR: writes DIR/sprites.pack, the decoded sprites the game loads (the build
// runs it on <build>/assets/sprites).
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/AssetsDir.h"
#include "ContactSheet.h"
#include "SpritePackWriter.h"
#include "ToolCli.h"
#include "engine/core/Engine.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/SpritePack.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/OffscreenCapture.h"
#include "engine/sdl/SdlContext.h"

namespace {

constexpr const char* kTool = "plinkora-sprites";
constexpr const char* kUsage =
    "usage: plinkora-sprites sheet OUT.png [--filter PREFIX]... [--columns N] [--assets DIR]\n"
    "  draws every sprite of <assets>/sprites with its name under it; --filter keeps names that\n"
    "  start with PREFIX (repeatable); tall sheets become OUT_0.png, OUT_1.png, ...\n"
    "usage: plinkora-sprites pack DIR\n"
    "  writes DIR/sprites.pack: every sprite of DIR decoded and compressed, as the game loads them\n";

// SDL has to be up before the writer runs, because the writer decodes the PNGs through it.
// Failures go to stderr with exit code 1.
int pack(const char* dir) {
  engine::SdlContext sdl(false);
  if (!sdl.ok()) {
    std::fprintf(stderr, "plinkora-sprites: %s\n", sdl.error().c_str());
    return 1;
  }
  size_t packed = 0;
  std::string error;
  if (!WriteSpritePack(dir, packed, error)) {
    std::fprintf(stderr, "plinkora-sprites: %s\n", error.c_str());
    return 1;
  }
  std::printf("%zu sprites packed into %s/%s\n", packed, dir, engine::SpritePack::kFileName);
  return 0;
}

// from_chars stops at the first character it can't use, so the end pointer is compared too: "12px"
// is refused, as are "", "0" and "101". The output may already be changed when this returns false,
// so callers should drop it then.
bool parseCount(const std::string& s, int& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size() && out > 0 && out <= 100;
}

}  // namespace

// Handles help first, then the pack command, and treats the rest as the sheet command: parse
// options, load the catalog, lay out the pages, then start SDL and draw them one by one. Bad
// arguments are reported before any sprite is read.
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (toolcli::IsHelp(argv[i])) return toolcli::Help(kUsage);
  if (argc < 2) return toolcli::Wrong(kTool, "name the command (sheet or pack)");
  if (std::string(argv[1]) == "pack") {
    // A leading '-' is taken for a misplaced option, not for a folder name.
    if (argc != 3 || argv[2][0] == '-') return toolcli::Wrong(kTool, "pack needs the sprites folder (pack DIR)");
    return pack(argv[2]);
  }
  if (std::string(argv[1]) != "sheet") return toolcli::Wrong(kTool, std::string("unknown command ") + argv[1]);
  if (argc < 3 || argv[2][0] == '-') return toolcli::Wrong(kTool, "name the picture to write (sheet OUT.png)");
  std::string out = argv[2];
  // The default is looked up before the options are parsed, so that --assets can replace it.
  std::string assets = engine::AssetsDir::find("", PLINKORA_DEFAULT_ASSETS);
  ContactSheetOptions options;
  for (int i = 3; i < argc; ++i) {
    std::string arg = argv[i];
    bool hasValue = i + 1 < argc;
    if (arg == "--filter" && hasValue) {
      // Stepping i takes the value out of the loop, so it is not read again as an option, even if
      // it starts with '-'.
      options.prefixes.push_back(argv[++i]);
    } else if (arg == "--columns" && hasValue) {
      // i has already moved on when the message is built, so argv[i] there is the refused value.
      if (!parseCount(argv[++i], options.columns)) {
        return toolcli::Wrong(kTool, std::string("--columns needs a number from 1 to 100, not '") + argv[i] + "'");
      }
    } else if (arg == "--assets" && hasValue) {
      assets = argv[++i];
    } else if (arg == "--filter" || arg == "--columns" || arg == "--assets") {
      // Reached only when the option is the last argument, since the branches above take it
      // whenever something follows.
      return toolcli::Wrong(kTool, arg + " needs a value");
    } else {
      return toolcli::Wrong(kTool, "unknown option " + arg);
    }
  }

  engine::SpriteCatalog catalog;
  if (!catalog.load(std::string(assets) + "/sprites")) {
    std::fprintf(stderr, "plinkora-sprites: no sprites in %s/sprites (build the assets first)\n", assets.c_str());
    return 1;
  }
  std::vector<std::string> names = ContactSheetNames(catalog, options);
  if (names.empty()) {
    std::fprintf(stderr, "plinkora-sprites: no sprite matches the filter\n");
    return 1;
  }
  // Layout needs only the catalog's sizes, so it can run before SDL is started.
  std::vector<engine::DrawList> pages = ContactSheetPages(catalog, names, options);

  // Declared ahead of the fonts and the capture, so it is destroyed after them.
  engine::SdlContext sdl(false);
  if (!sdl.ok()) {
    std::fprintf(stderr, "plinkora-sprites: %s\n", sdl.error().c_str());
    return 1;
  }
  engine::SortingLayers layers;
  engine::DrawListBuilder builder(catalog, layers);
  engine::FontLibrary fonts;
  engine::OffscreenCapture capture(builder, fonts);
  // The pass below holds a reference to this pointer and copies whichever page it points at. It
  // must be set before each capture, and pages must not be resized while it is in use.
  const engine::DrawList* current = nullptr;
  builder.addPass([&current](engine::Engine&, engine::DrawList& list) {
    list.background = current->background;
    for (const engine::DrawCommand& c : current->commands) list.add(c);
  });
  engine::Engine engine;
  int n = static_cast<int>(pages.size());
  for (int i = 0; i < n; ++i) {
    current = &pages[size_t(i)];
    std::string path = ContactSheetPagePath(out, i, n);
    // A failed page ends the run; pages written earlier stay on disk.
    if (!capture.capture(engine, current->screen, path)) return 1;
    std::printf("%s\n", path.c_str());
  }
  // The summary goes to stderr, which leaves stdout as a plain list of the written files.
  std::fprintf(stderr, "plinkora-sprites: %zu sprites on %d page%s\n", names.size(), n, n == 1 ? "" : "s");
  return 0;
}
