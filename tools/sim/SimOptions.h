#pragma once
// The command line of plinkora-sim.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SimOptions {
  std::string bot = "greedy";
  int runs = 100;
  bool runsGiven = false;      // --runs was named (calibration plays 1000 otherwise)
  int jobs = 0;                // 0: one per core
  uint64_t seed = 1;
  bool json = false;
  bool calibrate = false;
  bool write = false;          // with calibrate: write the limit and thresholds into the level files
  std::string curve;           // draw the calibration record into this SVG or PNG file
  std::string record;          // the calibration record ("" = the source tree's)
  std::string assets;          // the game's assets ("" = $PLINKORA_ASSETS, else the build's)
  std::string levelsDir;       // where built-in level sources are written ("" = the source tree's)
  std::vector<std::string> levels;   // numbers or level files
  bool help = false;

  // Parses the arguments after the program name; nullopt with the reason on a bad command line.
  static std::optional<SimOptions> parse(const std::vector<std::string>& args, std::string& error);
  // The usage text.
  static std::string usage();
};
