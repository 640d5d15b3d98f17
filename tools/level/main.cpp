// plinkora-level: the designers' level tool.
//   plinkora-level parse [--seed N] [--format text|kv|xml] FILE...
#include <string>
#include <vector>

#include "LevelTool.h"
#include "ToolCli.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kUsage =
    "usage: plinkora-level COMMAND ...\n"
    "  parse [--seed N] [--format text|kv|xml] FILE...\n"
    "      parses the files in order into the one level model and prints one JSON line per file\n"
    "      (exit 1 when a file does not parse or cannot be played)\n";

}  // namespace

int main(int argc, char** argv) {
  engine::Log::setConsole(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& a : args)
    if (toolcli::IsHelp(a)) return toolcli::Help(kUsage);
  if (args.empty()) return toolcli::Wrong(kLevelTool, "name a command (parse)");
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "parse") return ParseCommand(rest);
  return toolcli::Wrong(kLevelTool, "unknown command " + args[0]);
}
