// plinkora-level: the designers' level tool.
//   plinkora-level parse [--seed N] [--format text|kv|xml] FILE...
//   plinkora-level lint FILE...
//   plinkora-level new --mode M --rows R --colors C --seed S [--mechanic NAME]... [-o FILE]
//   plinkora-level render FILE -o OUT.png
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
    "      (exit 1 when a file does not parse or cannot be played)\n"
    "  lint FILE...\n"
    "      checks every rule a level must keep to be playable; one line per problem with file and\n"
    "      cell (exit 1 when there is any)\n"
    "  new --mode M --rows R --colors C --seed S [--mechanic NAME]... [-o FILE]\n"
    "      proposes a level from patterns (the same seed gives the same level); --mechanic with no\n"
    "      value lists the mechanics\n"
    "  render FILE -o OUT.png\n"
    "      draws the whole board of a level, however tall, with the game's sprites\n";

}  // namespace

int main(int argc, char** argv) {
  engine::Log::setConsole(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& a : args)
    if (toolcli::IsHelp(a)) return toolcli::Help(kUsage);
  if (args.empty()) return toolcli::Wrong(kLevelTool, "name a command (parse, lint, new, render)");
  std::vector<std::string> rest(args.begin() + 1, args.end());
  if (args[0] == "parse") return ParseCommand(rest);
  if (args[0] == "lint") return LintCommand(rest);
  if (args[0] == "new") return NewCommand(rest);
  if (args[0] == "render") return RenderCommand(rest);
  return toolcli::Wrong(kLevelTool, "unknown command " + args[0]);
}
