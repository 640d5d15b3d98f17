// plinkora-level lint: every rule each level file breaks, one line per problem.
#include <filesystem>
#include <iostream>

#include "LevelLint.h"
#include "LevelTool.h"
#include "ToolCli.h"
#include "engine/net/WebClient.h"

int LevelNumberOfFile(const std::string& file) {
  std::string stem = std::filesystem::path(file).stem().string();
  // At most six digits reach stoi, which keeps the number within int. "007.txt" gives 7, while
  // "0.txt" is raised to 1 below.
  if (stem.empty() || stem.size() > 6 || stem.find_first_not_of("0123456789") != std::string::npos) return 1;
  return std::max(1, std::stoi(stem));
}

int LintCommand(const std::vector<std::string>& args) {
  std::vector<std::string> files;
  for (const std::string& a : args) {
    // Every argument is checked before the first file is read; a lone "-" passes as a file name.
    if (a.size() > 1 && a[0] == '-') return toolcli::Wrong(kLevelTool, "unknown option " + a);
    files.push_back(a);
  }
  if (files.empty()) return toolcli::Wrong(kLevelTool, "lint: no level file given");
  size_t problems = 0;
  for (const std::string& file : files) {
    engine::WebResponse read = engine::WebClient::readFileNow(file);
    std::vector<LevelProblem> found;
    // An unreadable file counts as one problem, and the remaining files are still linted.
    if (!read.ok) found.push_back({-1, -1, "cannot read: " + read.error});
    else found = LintLevelText(read.text, file, LevelNumberOfFile(file));
    for (const LevelProblem& p : found) std::cout << p.describe(file) << "\n";
    problems += found.size();
  }
  // Flushed so that the problem lines come before the summary when both streams share a terminal.
  std::cout.flush();
  std::cerr << kLevelTool << ": " << files.size() << " files linted, " << problems << " problems\n";
  return problems == 0 ? 0 : 1;
}
