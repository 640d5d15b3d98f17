#pragma once
// The commands of plinkora-level, each given the arguments after its name; each returns the exit code.
#include <string>
#include <vector>


inline constexpr const char* kLevelTool = "plinkora-level";

// parse: the level model of each file as one JSON line.
int ParseCommand(const std::vector<std::string>& args);
// lint: every rule each level file breaks, one line each.
int LintCommand(const std::vector<std::string>& args);
// new: a proposed level text from patterns, on standard output or into a file.
int NewCommand(const std::vector<std::string>& args);
// render: the whole board of a level file as one picture.
int RenderCommand(const std::vector<std::string>& args);

// The level number a file stands for: its name when that is a number ("37.txt"), else 1.
int LevelNumberOfFile(const std::string& file);
