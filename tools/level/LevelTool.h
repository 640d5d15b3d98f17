#pragma once
// The commands of plinkora-level, each given the arguments after its name; each returns the exit code.
#include <string>
#include <vector>

inline constexpr const char* kLevelTool = "plinkora-level";

// parse: the level model of each file as one JSON line.
int ParseCommand(const std::vector<std::string>& args);

