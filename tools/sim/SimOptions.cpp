/*
 * Reads plinkora-sim's arguments in one pass from left to right and builds the usage text. Parsing
 * starts from the struct's defaults, so an option left out keeps its value and one given twice
 * keeps the last. The first bad argument ends the pass with a message in error and no options.
 * Rules that tie arguments together wait until the pass is over, so the order on the command line
 * does not matter to them.
 */
#include "SimOptions.h"

#include <charconv>

#include "SimBots.h"

namespace {
// The whole string must be the number: from_chars stops at the first character it can't use, so
// "12x" leaves p before the end and fails. Blanks in front, a plus sign, an empty string and a
// value too large for T fail as well, and so does a minus sign for an unsigned T. After a failure
// out may already hold the leading digits.
template <class T>
bool parseNumber(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string SimOptions::usage() {
  std::string names;
  // The names come from the same list that IsSimBot checks, so the help follows when a bot is
  // added.
  for (const auto& n : SimBotNames()) names += (names.empty() ? "" : ", ") + n;
  return "usage: plinkora-sim [--bot NAME] [--runs N] [--jobs J] [--seed S] [--json]\n"
         "                    [--calibrate [--write]] [--assets DIR] [--levels-dir DIR] LEVEL...\n"
         "Plays each level (a number or a level file) N times with the seeds S, S+1, ... in J processes\n"
         "and prints pass rates, moves left on wins, scores, stars and speed per level.\n"
         "  --bot NAME       strategy: " + names + " (default greedy)\n"
         "  --runs N         runs per level (default 100)\n"
         "  --jobs J         processes at once (default: one per core)\n"
         "  --seed S         seed of the first run (default 1)\n"
         "  --json           one JSON document on standard output instead of the table\n"
         "  --calibrate      propose star thresholds (as a first try plays them) from the winning\n"
         "                   runs' scores\n"
         "  --write          with --calibrate: write them into the level files, raised by what the\n"
         "                   level start takes off (numbers: the source levels and their manifest)\n"
         "  --assets DIR     the game's assets folder\n"
         "  --levels-dir DIR where the level files of numbered levels are rewritten\n";
}

std::optional<SimOptions> SimOptions::parse(const std::vector<std::string>& args, std::string& error) {
  SimOptions o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    bool takesValue = a == "--bot" || a == "--runs" || a == "--jobs" || a == "--seed" || a == "--assets" ||
                      a == "--levels-dir";
    // Checked before any branch below runs args[++i], which would otherwise read past the end. The
    // next argument is taken whatever it looks like: "--assets --json" names a folder "--json".
    if (takesValue && i + 1 >= args.size()) {
      error = a + " needs a value";
      return std::nullopt;
    }
    // Help ends the parse at once, so arguments after it are not looked at and no level is needed;
    // a mistake before it is still reported.
    if (a == "--help" || a == "-h") {
      o.help = true;
      return o;
    }
    if (a == "--bot") {
      o.bot = args[++i];
      if (!IsSimBot(o.bot)) {
        error = "unknown bot '" + o.bot + "'";
        return std::nullopt;
      }
    } else if (a == "--runs") {
      if (!parseNumber(args[++i], o.runs) || o.runs < 1) {
        // The index has already moved on here, so args[i] is the rejected value, not the option.
        error = "--runs needs a count from 1, not '" + args[i] + "'";
        return std::nullopt;
      }
    } else if (a == "--jobs") {
      if (!parseNumber(args[++i], o.jobs) || o.jobs < 1) {
        error = "--jobs needs a count from 1, not '" + args[i] + "'";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!parseNumber(args[++i], o.seed)) {
        error = "--seed needs a whole number, not '" + args[i] + "'";
        return std::nullopt;
      }
    } else if (a == "--json") {
      o.json = true;
    } else if (a == "--calibrate") {
      o.calibrate = true;
    } else if (a == "--write") {
      o.write = true;
    } else if (a == "--assets") {
      o.assets = args[++i];
    } else if (a == "--levels-dir") {
      o.levelsDir = args[++i];
    } else if (a.size() > 1 && a[0] == '-') {
      // A lone "-" is too short for this test and counts as a level name.
      error = "unknown option '" + a + "'";
      return std::nullopt;
    } else {
      o.levels.push_back(a);
    }
  }
  // Tested after the loop so that --write may stand before --calibrate.
  if (o.write && !o.calibrate) {
    error = "--write goes with --calibrate";
    return std::nullopt;
  }
  if (!o.help && o.levels.empty()) {
    error = "name at least one level (a number or a level file)";
    return std::nullopt;
  }
  return o;
}
