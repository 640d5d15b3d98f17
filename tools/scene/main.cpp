// plinkora-scene check [--assets DIR] [--sprites FILE] [FILE...]
// Loads scene and template files the way the game does, headless and without waking anything, and
// prints every problem as "file: object [Type.field]: message". With no files it checks every
// file under <assets>/scenes and <assets>/templates. A screen's scene file must also carry the dialogs
// the screen opens by name (listed on standard error). Exit status 1 when anything is wrong.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/AssetsDir.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameTypes.h"
#include "engine/scene/SceneLoader.h"
#include "DialogCheck.h"
#include "ToolCli.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTool = "plinkora-scene";
constexpr const char* kUsage =
    "usage: plinkora-scene check [--assets DIR] [--sprites FILE] [FILE...]\n"
    "  checks scene and template files; with no FILE, all of <assets>/scenes and <assets>/templates\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 2 && toolcli::IsHelp(argv[1])) return toolcli::Help(kUsage);
  if (argc < 2) return toolcli::Wrong(kTool, "name the command (check)");
  if (std::string(argv[1]) != "check") return toolcli::Wrong(kTool, std::string("unknown command ") + argv[1]);
  std::string assets = engine::AssetsDir::find("", PLINKORA_DEFAULT_ASSETS);
  std::string sprites;
  std::vector<std::string> files;
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    if (toolcli::IsHelp(arg)) return toolcli::Help(kUsage);
    if (arg == "--assets" || arg == "--sprites") {
      if (i + 1 >= argc) return toolcli::Wrong(kTool, arg + " needs a value");
      (arg == "--assets" ? assets : sprites) = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      return toolcli::Wrong(kTool, "unknown option " + arg);
    } else {
      files.push_back(arg);
    }
  }
  if (files.empty()) {
    files = engine::SceneLoader::dataFiles(assets);
    // Nothing to check is a wrong assets folder, never a pass.
    if (files.empty()) {
      std::cerr << kTool << ": no scene or template files under " << assets << "/scenes or " << assets
                << "/templates\n";
      return 1;
    }
  }

  engine::Engine engine;
  engine::SceneLoader& loader = engine::SceneLoader::install(engine, assets);
  registerGameTypes(loader.types().behaviours, loader.types().handlers);
  if (!sprites.empty() && !loader.types().sprites.load(sprites)) {
    std::cerr << kTool << ": cannot read the sprite list " << sprites << "\n";
    return 2;
  }
  if (sprites.empty() && !loader.types().sprites.known() && fs::exists(PLINKORA_DEFAULT_SPRITES))
    loader.types().sprites.load(PLINKORA_DEFAULT_SPRITES);
  if (!loader.types().sprites.known()) std::cerr << "plinkora-scene: no sprite list, sprite names not checked\n";

  // A template used in several files reports its own problems once.
  std::set<std::string> printed;
  size_t errors = 0;
  for (const std::string& file : files) {
    engine::LoadReport report;
    loader.checkFile(file, report);
    std::vector<std::string> lines;
    for (const engine::LoadError& e : report.errors()) lines.push_back(e.toString());
    for (const std::string& line : MissingDialogs(assets, file)) lines.push_back(line);
    std::string needed = NeededDialogsText(file);
    if (!needed.empty()) std::cerr << kTool << ": " << fs::path(file).filename().string() << " needs " << needed << "\n";
    for (const std::string& line : lines)
      if (printed.insert(line).second) {
        std::cout << line << "\n";
        ++errors;
      }
  }
  std::cerr << "plinkora-scene: " << files.size() << " files checked, " << errors << " problems\n";
  return errors == 0 ? 0 : 1;
}
