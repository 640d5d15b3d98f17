// plinkora-level new: a proposed level from patterns, for a designer to edit.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "LevelGen.h"
#include "LevelTool.h"
#include "ToolCli.h"

namespace {

// Reads the whole string as a number: "12x" fails because parsing stops before the end, and a
// value too large for T fails through ec. A leading "+" or space is refused too.
template <class T>
bool number(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// "ROW,COL=CODE".
bool cellOf(const std::string& s, GenCell& out) {
  // "3,5=14" gives row 3, column 5, code 14. The comma must come before the equals sign, or the
  // length eq - comma - 1 would wrap around.
  size_t comma = s.find(','), eq = s.find('=');
  return comma != s.npos && eq != s.npos && comma < eq && number(s.substr(0, comma), out.row) &&
         number(s.substr(comma + 1, eq - comma - 1), out.col) && number(s.substr(eq + 1), out.code);
}

}  // namespace

int NewCommand(const std::vector<std::string>& args) {
  GenOptions o;
  std::string out;
  bool seeded = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool known = a == "--mode" || a == "--rows" || a == "--colors" || a == "--seed" || a == "--mechanic" ||
                 a == "--cell" || a == "--moves" || a == "-o";
    if (!known) return toolcli::Wrong(kLevelTool, (a.size() > 1 && a[0] == '-' ? "unknown option " : "new: unexpected ") + a);
    // As the last argument, --mechanic lists the names and succeeds, even without a seed. This
    // must stay ahead of the general test for a missing value.
    if (a == "--mechanic" && i + 1 >= args.size()) {
      std::string names;
      for (const std::string& n : GenMechanicNames()) names += (names.empty() ? "" : " ") + n;
      std::printf("mechanics: %s\n", names.c_str());
      return 0;
    }
    if (i + 1 >= args.size()) return toolcli::Wrong(kLevelTool, a + " needs a value");
    // The next argument is taken as the value whatever it looks like, so "--rows --seed" is
    // answered with "--rows does not take '--seed'".
    const std::string& v = args[++i];
    bool ok = true;
    if (a == "--mode") ok = number(v, o.mode);
    else if (a == "--rows") ok = number(v, o.rows);
    else if (a == "--colors") ok = number(v, o.colors);
    else if (a == "--seed") ok = seeded = number(v, o.seed);
    else if (a == "--moves") ok = number(v, o.moves);
    else if (a == "--mechanic") o.mechanics.push_back(v);
    else if (a == "--cell") o.cells.emplace_back(), ok = cellOf(v, o.cells.back());
    else out = v;
    if (!ok) return toolcli::Wrong(kLevelTool, a + " does not take '" + v + "'");
  }
  if (!seeded) return toolcli::Wrong(kLevelTool, "new needs --seed S (the same seed proposes the same level)");
  // Must pass before generating: GenerateMap uses the row count, the colours, the cells and the
  // looked-up mechanics without checking them again.
  std::string problem = GenOptionsProblem(o);
  if (!problem.empty()) return toolcli::Wrong(kLevelTool, problem);
  std::string text = GenerateLevelText(o);
  if (out.empty()) {
    std::cout << text;
    return 0;
  }
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << text;
  // One test covers both failures: a file that did not open leaves the stream failed, and a write
  // error shows at the latest when the buffer is flushed.
  if (!file.flush()) {
    std::cerr << kLevelTool << ": cannot write " << out << "\n";
    return 1;
  }
  return 0;
}
