#pragma once
// The command line of the plinkora program.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct AppOptions {
  bool help = false;
  bool headless = false;
  bool showcase = false;
  bool demo = false;
  bool benchFrames = false;
  bool verbose = false;       // the console shows every log line, not only warnings and errors
  int frames = 0;             // 0 = the mode's default
  std::string screenshot;     // PNG written after the last frame
  int screenWidth = 540;
  int screenHeight = 960;
  bool screenGiven = false;
  std::string dataDir;        // empty: the platform default
  std::string assetsDir;      // empty: $PLINKORA_ASSETS, else the build's assets folder
  std::optional<uint64_t> seed;
  std::string renderer = "auto";  // auto, gl, software
  std::vector<std::string> settings;  // --set KEY=VALUE and --level-server, over settings.json and the environment

  // Parses the arguments after the program name; nullopt with a one-line reason on a bad command line.
  static std::optional<AppOptions> parse(const std::vector<std::string>& args, std::string& error);
  // The usage text.
  static std::string usage();
  // Sets the console's log level from --verbose.
  void applyLogLevel() const;
  // Loads Settings::current(): <assets>/settings.json, the environment, then --set; false with
  // the reason for a broken file or override.
  bool loadSettings(std::string& error) const;
  // The assets folder to use: --assets, else $PLINKORA_ASSETS, else the installed folder beside the
  // program, else the compiled-in build folder.
  std::string resolvedAssets() const;
};
