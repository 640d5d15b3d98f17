#pragma once
// Where a program finds the game's assets: the folder given on its command line, else
// $PLINKORA_ASSETS, else the installed folder beside the program (<prefix>/share/plinkora for
// <prefix>/bin/program, so an install anywhere works), else the folder the build wrote.
#include <filesystem>
#include <string>

namespace engine {

struct AssetsDir {
  // The installed folder, relative to the program's own folder.
  static constexpr const char* kInstalled = "../share/plinkora";

  // The folder to use, by the order above; `given` and `buildFolder` may be empty.
  static std::string find(const std::string& given, const std::string& buildFolder);
  // The folder of the running program (empty when it cannot be told).
  static std::filesystem::path programDir();
};

}  // namespace engine
