// plinkora-level render: the whole board of a level file as one picture, drawn offscreen with the
// game's renderer and sprites.
#include <cstdio>

#include "LevelLint.h"
#include "LevelPicture.h"
#include "LevelTool.h"
#include "ToolCli.h"
#include "engine/core/AssetsDir.h"
#include "engine/core/Engine.h"
#include "engine/net/WebClient.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/OffscreenCapture.h"
#include "engine/sdl/SdlContext.h"
#include "level/BallCreatorLevelReader.h"
#include "level/LevelData.h"

// Returns 0 only after the capture has succeeded; a failed read, load, sprite catalog, SDL start
// or capture gives 1. LevelPicture() takes no argument, so the level reaches it through the model
// that LoadLevelText fills, and the load has to come first.
int RenderCommand(const std::vector<std::string>& args) {
  std::string file, out, assets;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "-o" || a == "--assets") {
      // Tested before the ++i below, so a trailing -o or --assets is refused instead of reading
      // past the end of args.
      if (i + 1 >= args.size()) return toolcli::Wrong(kLevelTool, a + " needs a value");
      (a == "-o" ? out : assets) = args[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      return toolcli::Wrong(kLevelTool, "unknown option " + a);
    } else if (file.empty()) {
      // A lone "-" has size 1 and is not taken for an option, so it lands here as a file name.
      file = a;
    } else {
      return toolcli::Wrong(kLevelTool, "render takes one level file");
    }
  }
  if (file.empty() || out.empty()) return toolcli::Wrong(kLevelTool, "render needs FILE -o OUT.png");
  assets = engine::AssetsDir::find(assets, PLINKORA_DEFAULT_ASSETS);
  engine::WebResponse read = engine::WebClient::readFileNow(file);
  if (!read.ok) {
    std::fprintf(stderr, "%s: %s: cannot read: %s\n", kLevelTool, file.c_str(), read.error.c_str());
    return 1;
  }
  // Loaded as the checker loads it: a text that does not parse is said, not drawn.
  BallCreatorLevelReader reader;
  LevelLoadResult loaded = LoadLevelText(read.text, file, reader);
  if (!loaded) {
    std::fprintf(stderr, "%s\n", loaded.error.c_str());
    return 1;
  }
  engine::SpriteCatalog catalog;
  if (!catalog.load(assets + "/sprites")) {
    std::fprintf(stderr, "%s: no sprites in %s/sprites (build the assets first)\n", kLevelTool, assets.c_str());
    return 1;
  }
  engine::DrawList picture = LevelPicture();
  // Declared before the builder, the fonts and the capture, so it is destroyed after them.
  engine::SdlContext sdl(false);
  if (!sdl.ok()) {
    std::fprintf(stderr, "%s: %s\n", kLevelTool, sdl.error().c_str());
    return 1;
  }
  engine::SortingLayers layers;
  engine::DrawListBuilder builder(catalog, layers);
  engine::FontLibrary fonts;
  engine::OffscreenCapture capture(builder, fonts);
  // The pass holds picture by reference: picture is declared before builder and so outlives it.
  // Background and commands are copied over here, while the screen goes to capture() separately.
  builder.addPass([&picture](engine::Engine&, engine::DrawList& list) {
    list.background = picture.background;
    for (const engine::DrawCommand& c : picture.commands) list.add(c);
  });
  // A fresh engine is enough, since the pass ignores its engine argument and draws from picture
  // alone.
  engine::Engine engine;
  if (!capture.capture(engine, picture.screen, out)) return 1;
  // The path goes to standard output and the errors above to standard error, so a script can read
  // the result by itself.
  std::printf("%s\n", out.c_str());
  return 0;
}
