/*
 * Turns the command line into one of two runs: a level run when the arguments ask for one,
 * otherwise the app with its own options. Help wins over both, and arguments that fail to parse
 * print their error and exit with 2.
 */
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Backend.h"
#include "app/LevelRun.h"
#include "engine/core/Random.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  for (const auto& a : args)
    if (a == "--help" || a == "-h") return std::fputs(AppOptions::usage().c_str(), stdout), 0;
  if (WantsLevelRun(args)) {
    auto level = ParseLevelRun(args, error);
    if (!level) return std::fprintf(stderr, "plinkora: %s\n", error.c_str()), 2;
    return RunLevel(*level);
  }
  auto options = AppOptions::parse(args, error);
  if (!options) {
    std::fprintf(stderr, "plinkora: %s\n", error.c_str());
    return 2;
  }
  if (options->help) {
    std::fputs(AppOptions::usage().c_str(), stdout);
    return 0;
  }
  // The level branch has already returned, so only the app is seeded here.
  engine::Random::global().setSeed(options->seed ? *options->seed : uint64_t(std::time(nullptr)));
  return runApp(*options);
}
