#pragma once
// How every tool answers its command line: --help or -h prints the usage on standard output and
// exits 0; a wrong option or argument is one line on standard error that names it, and exit code 2.
#include <cstdio>
#include <string>
#include <string_view>

namespace toolcli {

// Exit code of a wrong command line.
inline constexpr int kUsageExit = 2;

// True for "--help" and "-h".
inline bool IsHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

// Prints the usage on standard output; returns the exit code 0.
inline int Help(std::string_view usage) {
  std::fwrite(usage.data(), 1, usage.size(), stdout);
  std::fflush(stdout);
  return 0;
}

// Prints "TOOL: PROBLEM (TOOL --help lists the options)" on standard error; returns exit code 2.
inline int Wrong(std::string_view tool, std::string_view problem) {
  std::string line = std::string(tool) + ": " + std::string(problem) + " (" + std::string(tool) +
                     " --help lists the options)\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
  return kUsageExit;
}

}  // namespace toolcli
